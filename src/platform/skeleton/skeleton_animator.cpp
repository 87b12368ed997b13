/*
 * Connects a skeleton's shared data, the tracks that play its animations and the pages that hold
 * its pictures to the scene. Names given by callers are turned into indices first, and an unknown
 * name ends the call there. Each update advances the tracks, and drawing and measuring then read
 * the pose the tracks hold. Both go through shownIn, so a hidden slot is neither drawn nor
 * measured. An alpha chosen by the caller takes the place of the animated one in both.
 */
#include "platform/skeleton/skeleton_animator.h"

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_cache.h"
#include "platform/text.h"

namespace sunny {
namespace {

template <class Named>
std::vector<std::string> namesOf(const std::vector<Named>& items)
{
    std::vector<std::string> names(items.size());
    std::ranges::transform(items, names.begin(), &Named::name);
    return names;
}

} // namespace

// The tracks are built from the data, so the data must stay declared before them in the class. No
// alpha is chosen at the start, which leaves the animations in charge of it.
SkeletonAnimator::SkeletonAnimator(std::string_view jsonName, std::string_view atlasName, float scale)
    : fileName(jsonName), data(skeletonFiles().get(jsonName, atlasName, scale)), tracks(*data),
      pages(data->pages.size()), chosenAlphas(data->slots.size())
{
    // The pages of what the skeleton first shows are decoded on other threads while the screen is being built.
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        if (const Attachment* attachment = shownIn(slot); attachment && pageOf(*attachment))
            pageOf(*attachment)->prefetch();
    }
}

const Picture& SkeletonAnimator::pageOf(const Attachment& attachment) const
{
    Picture& page = pages[attachment.page];
    // The picture is kept once it has been obtained. While it is still empty, the next call asks
    // the cache again, and callers must test the result before using it.
    if (!page)
        page = pictures().get(data->pages[attachment.page]);
    return page;
}

template <class Named>
std::optional<std::size_t> SkeletonAnimator::lookUp(const std::vector<Named>& items, std::string_view kind,
                                                    std::string_view name) const
{
    const auto index = indexOfName(items, name);
    if (!index && !data->bones.empty()) // a skeleton that did not load has been reported already
        reportBadAsset(named("{}, {} \"{}\"", fileName, kind, name), "missing");
    return index;
}

void SkeletonAnimator::setAnimation(int track, std::string_view name, bool loop)
{
    // The track is given the animation inside the shared data, which this node holds on to for its
    // whole life.
    if (const auto index = lookUp(data->animations, "animation", name))
        tracks.set(track, data->animations[*index], loop);
}

void SkeletonAnimator::addAnimation(int track, std::string_view name, bool loop)
{
    if (const auto index = lookUp(data->animations, "animation", name))
        tracks.add(track, data->animations[*index], loop);
}

std::string_view SkeletonAnimator::currentAnimation(int track) const
{
    const SkeletonAnimation* animation = tracks.playing(track);
    // The view points at the name in the shared data, so it must not be kept beyond the life of
    // that data.
    return animation ? animation->name : std::string_view();
}

void SkeletonAnimator::setSlotAlpha(std::string_view name, float opacity)
{
    // Values outside the range are clamped: 1.5 is kept as 1. From here on the slot ignores the
    // alpha of its animated colour.
    if (const auto slot = lookUp(data->slots, "slot", name))
        chosenAlphas[*slot] = std::clamp(opacity, 0.f, 1.f);
}

float SkeletonAnimator::slotAlpha(std::string_view name) const
{
    const auto slot = lookUp(data->slots, "slot", name);
    return slot ? alphaOf(*slot) : 0;
}

const Bone* SkeletonAnimator::findBone(std::string_view name) const
{
    const auto bone = lookUp(data->bones, "bone", name);
    return bone ? &tracks.pose().bone(*bone) : nullptr;
}

std::vector<std::string> SkeletonAnimator::animationNames() const
{
    return namesOf(data->animations);
}

float SkeletonAnimator::animationDuration(std::string_view name) const
{
    const auto index = lookUp(data->animations, "animation", name);
    return index ? data->animations[*index].duration : 0;
}

std::vector<std::string> SkeletonAnimator::slotNames() const
{
    return namesOf(data->slots);
}

float SkeletonAnimator::alphaOf(std::size_t slot) const
{
    // The fourth channel of a slot's colour is its alpha.
    return chosenAlphas[slot].value_or(tracks.pose().slot(slot).color[3]);
}

const Attachment* SkeletonAnimator::shownIn(std::size_t slot) const
{
    return alphaOf(slot) > 0 ? tracks.pose().attachmentIn(slot) : nullptr;
}

Rect SkeletonAnimator::boundingBox() const
{
    // Vertices are moved into the parent's coordinates before they are measured, so a rotated node
    // gets a box around its turned shape.
    const Affine toParent = transformToParent();
    std::vector<Point> points;
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        if (const Attachment* attachment = shownIn(slot)) {
            for (const Point vertex : tracks.pose().verticesOf(*attachment))
                points.push_back(toParent.apply(vertex));
        }
    }
    // With nothing shown there is no smallest or largest point to take, so the plain node's box is
    // used.
    if (points.empty())
        return Node::boundingBox();

    // The points are compared by one coordinate but returned whole, hence left.x and bottom.y
    // below.
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

void SkeletonAnimator::draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const
{
    const auto scaled = [](std::uint8_t whole, float share) {
        // Rounds to the nearest step: 255 at a share of 0.5 is 127.5 and becomes 128.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(whole) * share));
    };
    std::vector<Vertex> corners;
    // Slots are added in the order of the data, which therefore sets the order of drawing.
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        const Attachment* attachment = shownIn(slot);
        // A page that could not be obtained costs only the slots that use it; the others are still
        // drawn.
        if (!attachment || !pageOf(*attachment))
            continue;

        const Picture& page = pageOf(*attachment);
        const SlotColor& shade = tracks.pose().slot(slot).color;
        // The node's tint is multiplied by the slot's colour, and the node's opacity by the slot's
        // alpha. A red of 200 under a shade of 0.5 gives 100 before it is premultiplied.
        const Pixel pixel =
            premultiplied({scaled(tint().red, shade[0]), scaled(tint().green, shade[1]), scaled(tint().blue, shade[2])},
                          scaled(opacity, alphaOf(slot)));
        const std::vector<Point> vertices = tracks.pose().verticesOf(*attachment);

        corners.clear();
        // Three corners in a row make a triangle, so a vertex shared by several triangles is
        // written out once for each use.
        for (const std::size_t vertex : attachment->triangles) {
            const Point onPage = attachment->pixels[vertex];
            // Page pixels become fractions of the page: pixel 256 on a page 1024 wide is 0.25.
            // Clamping keeps a point beyond the edge from sampling outside the page.
            const Point uv{std::clamp(onPage.x / page->size.width, 0.f, 1.f),
                           std::clamp(onPage.y / page->size.height, 0.f, 1.f)};
            corners.push_back({toCanvas.apply(vertices[vertex]), pixel, uv});
        }
        list.addTriangles(page, Blend::Normal, corners);
    }
}

} // namespace sunny
