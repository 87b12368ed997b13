/*
 * Reads a rig file, and the files it names, into skeletons, slots and animations. Each line passes
 * through expand(), which drops lines meant for the other child and multiplies those that stand
 * for several, and then through run(), which hands it to the method for its command. The methods
 * share the current skeleton, child, layers, page and animation, so a line affects those after it,
 * and a name must be declared before it is used. Words are taken off the line as they are read,
 * and one left over is an error.
 */
#include "skeleton_builder/rig.h"

#include "picture_exporter/error.h"
#include "skeleton_builder/script.h"

#include <algorithm>
#include <array>

namespace rig {
namespace {

using art::Error;

// The left comes first: expand() runs that one mirrored, and addPieces() puts it behind the right
// one.
constexpr std::array sides{"_left", "_right"};

// Some callers drop the index and use this only to refuse an unknown name.
template <typename Named>
std::size_t indexOf(const std::vector<Named>& items, const std::string& name, std::string_view kind)
{
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end())
        throw Error("there is no {} \"{}\"", kind, name);
    return static_cast<std::size_t>(found - items.begin());
}

std::pair<std::string, std::string> halves(const std::string& word, char separator)
{
    const auto fields = split(word, separator);
    if (fields.size() != 2)
        throw Error("\"{}\" needs one {}", word, separator);
    return {fields[0], fields[1]};
}

Channel channelNamed(const std::string& name)
{
    static const std::map<std::string, Channel> channels{
        {"turn", Channel::Turn}, {"move", Channel::Move}, {"scale", Channel::Scale}, {"show", Channel::Show}};
    if (!channels.contains(name))
        throw Error("\"{}\" is not turn, move, scale or show", name);
    return channels.at(name);
}

// A turn is one number, held in x; the other channels need two, as in "3,-4".
Place valueOf(const std::string& text, Channel channel)
{
    if (channel == Channel::Turn)
        return {toNumber(text), 0};
    const auto [x, y] = halves(text, ',');
    return {toNumber(x), toNumber(y)};
}

class Reader {
public:
    explicit Reader(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Calls itself through run() for a "read" command, and every level puts its own place before
    // the message, so an error in a nested file shows the whole way there. File names are always
    // taken from the first file's folder.
    void read(const std::string& file)
    {
        for (const Line& line : readLines(folder / file)) {
            try {
                expand(line.replacing("$", child));
            } catch (const Error& error) {
                throw Error("{}: {}", line.place, error.what());
            }
        }
    }

    Rig rig;

private:
    // A struct rather than a plain string, so that indexOf() can look for its name.
    struct Layer {
        std::string name;
    };

    /// Deals with what may stand before a command, and with lines that stand for a left and a right.
    void expand(Line line)
    {
        // For the boy, a line that begins with "girl" is dropped, and one that begins with "boy"
        // loses that word and goes on.
        if (line.take(child == "boy" ? "girl" : "boy"))
            return;
        line.take(child);

        if (line.take("each")) {
            const int count = static_cast<int>(line.number());
            // With a count of 3, {n} becomes 1, 2, 3 and {nn} becomes 01, 02, 03. Each copy is
            // expanded again, so it may also hold a star. An "each" inside another finds its {n}
            // already replaced by the outer one.
            for (int n = 1; n <= count; ++n)
                expand(line.replacing("{n}", std::to_string(n)).replacing("{nn}", fmt::format("{:02}", n)));
        } else if (line.words.size() > 1 && (line.words[0].ends_with('*') || line.words[1].ends_with('*'))) {
            // Only a star ending one of the first two words doubles the line, as in "bone arm*
            // ..." or "arm* turn ...". Then every star in it is replaced. A star further on, as in
            // "picture@arm*", is left for addPieces(), which keeps both sides in one slot.
            run(line.replacing("*", sides[0]), true);
            run(line.replacing("*", sides[1]), false);
        } else {
            run(line, false);
        }
    }

    // A first word that is no command is taken for the bone or slot of a timeline.
    void run(Line line, bool mirrored)
    {
        const std::string command = line.word();
        if (command == "skeleton")
            beginSkeleton(line);
        else if (command == "read")
            read(line.word());
        else if (command == "page")
            page = {line.word(), line.number()};
        else if (command == "layers")
            while (!line.words.empty())
                layers.push_back({line.word()});
        else if (command == "bone")
            addBone(line, mirrored);
        else if (command == "slot" || command == "costume" || command == "choice")
            addSlot(command, line);
        else if (command == "animation")
            beginAnimation(line);
        else if (command == "like")
            copyAnimation(line.word());
        else
            addTimeline(command, line, mirrored);

        if (!line.words.empty())
            throw Error("\"{}\" makes no sense here", line.words.front());
    }

    Skeleton& skeleton()
    {
        if (rig.skeletons.empty())
            throw Error("no skeleton has begun");
        return rig.skeletons.back();
    }

    // An unknown command ends up here as a timeline, hence the message. A new skeleton starts
    // without animations, so the name left over from the one before finds nothing.
    Animation& animation()
    {
        if (!skeleton().animations.contains(animationName))
            throw Error("unknown command");
        return skeleton().animations.at(animationName);
    }

    void beginSkeleton(Line& line)
    {
        Skeleton& added = rig.skeletons.emplace_back();
        added.name = line.word();
        child = line.word();
        added.origin = {line.number(), line.number()};
        added.scale = line.number();
        // The one bone without a parent. It has to be there before the first "bone" line, which
        // needs something to hang on.
        added.bones.push_back({"root"});
        // Layers belong to one skeleton, but the open page stays open for the next.
        layers.clear();
    }

    void addBone(Line& line, bool mirrored)
    {
        const double side = mirrored ? -1 : 1;
        // The braces read the words from left to right. Places are written for the right side:
        // "bone arm* body 30 80" puts arm_right at 30 and arm_left at -30.
        Bone bone{line.word(), line.word(), {side * line.number(), line.number()}};
        // Checked before the bone is added, so a parent always stands before its children and no
        // bone is its own parent.
        indexOf(skeleton().bones, bone.parent, "bone");
        // The optional words have to come in this order. Without "about" the picture is centred on
        // the joint.
        bone.pictureCentre = line.take("about") ? Place{side * line.number(), line.number()} : bone.joint;
        bone.turn = line.take("turn") ? side * line.number() : 0;
        bone.upright = line.take("upright");
        bone.mirrored = mirrored;
        skeleton().bones.push_back(bone);
    }

    void addPieces(Look& look, const std::string& picture, const std::string& bone)
    {
        if (bone.ends_with('*')) {
            for (const char* side : sides)
                addPieces(look, picture, replaced(bone, "*", side));
            return;
        }
        if (page.name.empty())
            throw Error("no page is open");
        rig.pageOfPicture.try_emplace(picture, page);
        // An index stays valid while more bones are added at the end; a pointer might not.
        look.pieces.push_back({picture, indexOf(skeleton().bones, bone, "bone")});
    }

    void addSlot(const std::string& command, Line& line)
    {
        Slot slot{line.word(), indexOf(layers, line.word(), "layer"), command == "costume"};
        if (command == "choice") {
            const auto [stem, bone] = halves(line.word(), '@');
            do {
                // "choice mouth face mouth_@head open none" gives the look "open" with the picture
                // mouth_open, and "none" without pieces.
                Look& look = slot.looks.emplace_back(Look{line.word()});
                if (look.name != "none")
                    addPieces(look, stem + look.name, bone);
            } while (!line.words.empty());
        } else {
            // Other slots have a single look, named after the slot, that holds all the pieces.
            Look& look = slot.looks.emplace_back(Look{slot.name});
            do {
                const auto [picture, bone] = halves(line.word(), '@');
                addPieces(look, picture, bone);
            } while (!line.words.empty());
        }
        auto& slots = skeleton().slots;
        // Keeps the slots sorted by layer, and in the file's order within a layer: a slot for
        // layer 1 added to layers 0, 1, 1, 2 goes just before the 2.
        slots.insert(std::ranges::upper_bound(slots, slot.layer, {}, &Slot::layer), slot);
    }

    void beginAnimation(Line& line)
    {
        animationName = line.word();
        // Beginning an animation again under the same name empties it.
        skeleton().animations[animationName] = {line.number()};
    }

    void copyAnimation(const std::string& name)
    {
        const auto model = skeleton().animations.find(name);
        if (model == skeleton().animations.end() || model->second.seconds != animation().seconds)
            throw Error("there is no animation \"{}\" of this length", name);
        // Replaces all that the current animation holds, so "like" belongs before its own
        // timelines. The lengths must match because the copied timelines end with a key at the
        // model's length.
        animation() = model->second;
    }

    void addTimeline(const std::string& target, Line& line, bool mirrored)
    {
        Animation& owner = animation();
        const Channel channel = channelNamed(line.word());
        const Slot* slot = nullptr;
        // The pose without animation: no turn or move, full scale or, for a slot, its first look.
        Key rest{0, channel == Channel::Scale ? Place{1, 1} : Place{}};
        if (channel == Channel::Show) {
            slot = &skeleton().slots[indexOf(skeleton().slots, target, "slot")];
            rest.look = slot->looks.front().name;
        } else {
            indexOf(skeleton().bones, target, "bone");
        }

        std::vector<Key> keys;
        do {
            const auto [time, value] = halves(line.word(), ':');
            Key key{toNumber(time)};
            // Times must rise strictly and stay within the animation; two keys at the same time
            // are refused.
            if (key.time < 0 || key.time > owner.seconds || (!keys.empty() && key.time <= keys.back().time))
                throw Error("the key at {} is out of order", time);
            if (slot)
                key.look = slot->looks[indexOf(slot->looks, value, "look")].name;
            else
                key.value = valueOf(value, channel);
            // A turn or a sideways move is the other way round on the left, so 20 becomes -20. A
            // scale is the same on both sides.
            if (mirrored && channel != Channel::Scale)
                key.value.x = -key.value.x;
            keys.push_back(key);
        } while (!line.words.empty());

        // Fills in the ends with the resting pose. In an animation of 2 seconds, the single key
        // 0.5:20 becomes 0:0, 0.5:20, 2:0.
        if (keys.front().time > 0)
            keys.insert(keys.begin(), rest);
        rest.time = owner.seconds;
        if (keys.back().time < rest.time)
            keys.push_back(rest);
        // Takes the place of an earlier timeline for the same target and channel, such as one
        // copied by "like".
        owner.timelines[{target, channel}] = keys;
    }

    std::filesystem::path folder;
    std::string child;
    std::vector<Layer> layers;
    PagePlan page;
    std::string animationName;
};

} // namespace

Rig readRig(const std::filesystem::path& file)
{
    Reader reader(file.parent_path());
    reader.read(file.filename());
    // A member is not moved out by itself on return, so without std::move the whole rig would be
    // copied.
    return std::move(reader.rig);
}

} // namespace rig
