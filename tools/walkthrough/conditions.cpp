/*
 * Answers a script's questions about the game by looking up the first word in a table and calling
 * the function found there. That function reads its own arguments from the shared `Words`, so the
 * order of its reads is the syntax of the condition. Questions about events search the journal
 * from one of two cursors, while the others look at the stage, the sound or the input as they are
 * now. `holds` is the way in: it deals with "not", refuses unknown names and checks that nothing
 * is left on the line.
 */
#include "walkthrough/conditions.h"

#include "platform/scene/label.h"
#include "platform/scene/progress_gauge.h"
#include "platform/skeleton/skeleton_animator.h"
#include "walkthrough/stage_view.h"

#include <algorithm>

namespace sunny {
namespace {

struct Question {
    // A reference, so that what a condition reads is also used up for `holds`, which then checks
    // for the end of the line.
    Words& words;
    HeadlessGame& game;
    const EventCursors& since;
};

// `from` must not lie past the end of the journal, as the search starts that far from its
// beginning.
long countEvents(const Question& question, const std::string& kind, std::size_t from)
{
    const std::string pattern = question.words.text();
    const auto& events = question.game.events();
    return std::count_if(events.begin() + static_cast<long>(from), events.end(),
                         [&](const Event& event) { return event.kind == kind && matches(pattern, event.text); });
}

template <class Kind, class Test>
bool anyShowing(Test test)
{
    return std::ranges::any_of(nodesOnStage(), [&](Node* node) {
        // Derived kinds pass too: a `ProgressGauge` is found as an `ImageNode`, which `gauge`
        // relies on.
        const auto* ofKind = dynamic_cast<const Kind*>(node);
        return ofKind && node->isShowing() && test(*ofKind);
    });
}

bool shown(const Question& question)
{
    // The name may be followed by "times" and an exact number, or by "at", a point and a
    // tolerance. With neither, one picture is enough; "times 0" asks that there be none.
    const auto pictures = picturesInView(question.words.word());
    if (question.words.accept("times"))
        return std::ssize(pictures) == question.words.integer();
    if (!question.words.accept("at"))
        return !pictures.empty();
    const Point place = question.words.point();
    const float tolerance = question.words.numberOr(3);
    return std::ranges::any_of(pictures,
                               [&](Node* node) { return distance(centreOnCanvas(node), place) <= tolerance; });
}

/// Whether some picture of that name has a property of about the given value.
bool measures(const Question& question, float tolerance, const std::function<float(const ImageNode&)>& property)
{
    const std::string pattern = question.words.word();
    const float wanted = question.words.number();
    return anyShowing<ImageNode>([&](const ImageNode& image) {
        // A property that is NAN fails this comparison whatever was wanted, so a picture without
        // the property never matches.
        return matches(pattern, image.pictureName()) && std::abs(property(image) - wanted) <= tolerance;
    });
}

/// The height scale over the width scale: below 1 for a squashed picture.
float aspect(const ImageNode& image)
{
    return image.scale().x == 0 ? NAN : image.scale().y / image.scale().x;
}

bool gauge(const Question& question)
{
    // A gauge at 49.5 or 50.5 still passes for 50.
    return measures(question, 0.5f, [](const ImageNode& image) {
        const auto* asGauge = dynamic_cast<const ProgressGauge*>(&image);
        return asGauge ? asGauge->percentage() : NAN;
    });
}

bool pixel(const Question& question)
{
    const Point place = question.words.point();
    const Bitmap shot = question.game.screenshot();
    // Canvas heights grow upwards and bitmap rows downwards, so a point a quarter of the way up is
    // looked up three quarters of the way down. Scaling by the bitmap's size lets it differ from
    // the canvas.
    const Pixel seen = shot.at(static_cast<int>(place.x * static_cast<float>(shot.width) / canvasSize.width),
                               static_cast<int>((1 - place.y / canvasSize.height) * static_cast<float>(shot.height)));
    bool alike = true;
    // There is no early exit at the first part that differs: all three numbers must be read, or
    // the rest would be left over when `holds` checks for the end of the line. A part of 100
    // accepts 88 to 112.
    for (const int part : {seen.red, seen.green, seen.blue})
        alike &= std::abs(part - question.words.integer()) <= 12;
    return alike;
}

bool text(const Question& question)
{
    const std::string pattern = question.words.text();
    return anyShowing<Label>([&](const Label& label) { return isInView(&label) && matches(pattern, label.text()); });
}

bool acting(const Question& question)
{
    const std::string pattern = question.words.text();
    return anyShowing<SkeletonAnimator>([&](const SkeletonAnimator& skeleton) {
        return std::ranges::any_of(std::array{0, 1}, [&](int track) {
            const std::string animation(skeleton.currentAnimation(track));
            // An idle track has an empty name, which must not satisfy a pattern that matches
            // anything.
            return !animation.empty() && matches(pattern, animation);
        });
    });
}

bool wearing(const Question& question)
{
    const std::string pattern = question.words.text();
    return anyShowing<SkeletonAnimator>([&](const SkeletonAnimator& skeleton) {
        return std::ranges::any_of(skeleton.slotNames(), [&](const std::string& slot) {
            return matches(pattern, slot) && skeleton.slotAlpha(slot) > 0;
        });
    });
}

bool looping(const Question& question)
{
    const std::string pattern = question.words.atEnd() ? "*" : question.words.text();
    return std::ranges::any_of(audio().loops(), [&](const auto& loop) { return matches(pattern, loop.name); });
}

bool count(const Question& question)
{
    // The number and the kind are read here, before `countEvents` reads the pattern from what is
    // left. The number must be met exactly, counting from the mark and not from the last gesture.
    const int wanted = question.words.integer();
    const std::string kind = question.words.word();
    return countEvents(question, kind, question.since.mark) == wanted;
}

const std::map<std::string, bool (*)(const Question&)> conditions{
    {"screen", [](const Question& q) { return countEvents(q, "screen", q.since.gesture) > 0; }},
    {"sound", [](const Question& q) { return countEvents(q, "sound", q.since.gesture) > 0; }},
    {"music", [](const Question& q) { return countEvents(q, "music", q.since.gesture) > 0; }},
    {"host", [](const Question& q) { return countEvents(q, "host", q.since.gesture) > 0; }},
    {"count", count},
    {"on", [](const Question& q) { return isSettledOn(q.words.word()); }},
    {"shown", shown},
    {"opacity",
     [](const Question& q) { return measures(q, 0, [](auto& image) { return static_cast<float>(image.opacity()); }); }},
    {"scale", [](const Question& q) { return measures(q, 0.01f, [](auto& image) { return image.scale().x; }); }},
    {"aspect", [](const Question& q) { return measures(q, 0.01f, [](auto& image) { return aspect(image); }); }},
    {"gauge", gauge},
    {"pixel", pixel},
    {"text", text},
    {"acting", acting},
    {"wearing", wearing},
    {"looping", looping},
    {"input", [](const Question&) { return input().isEnabled() && !scenes().isChanging(); }},
    {"accelerometer", [](const Question&) { return input().isAccelerometerOn(); }},
    {"boy", [](const Question&) { return isBoy(); }},
    {"girl", [](const Question&) { return !isBoy(); }},
};

} // namespace

// `words` is a copy, so a caller can ask the same condition again and again from the same place,
// as the loops in `Player` do.
bool holds(Words words, HeadlessGame& game, const EventCursors& since)
{
    const bool negated = words.accept("not");
    const std::string name = words.word();
    const auto condition = conditions.find(name);
    // A misspelt name must fail loudly: taken as false, it would make "not" come out true.
    if (condition == conditions.end())
        throw Failure(named("unknown condition '{}'", name));
    const bool result = condition->second({words, game, since});
    words.expectEnd();
    // Differing means true here: a condition that holds under "not" gives true != true, which is
    // false.
    return result != negated;
}

} // namespace sunny
