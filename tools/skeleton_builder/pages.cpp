/*
 * Loads each picture that the rig names, finds the box of its drawn pixels and packs these boxes
 * onto one image for each page name. The constructor does all the work: the parts are measured as
 * they load, pack() gives them their places, then paint() copies the pixels and regionOf() notes
 * where each part ended up. That order matters, since the last two read the places that pack()
 * sets. The other methods only read the finished images and regions.
 */
#include "skeleton_builder/pages.h"

#include "picture_exporter/error.h"

#include <algorithm>
#include <set>

namespace rig {
namespace {

constexpr int pageWidth = 1024;
constexpr int margin = 1; // clear pixels kept round a part, so that its edge is smooth when it turns
// Clear pixels to the right of and below each packed part.
constexpr int gap = 1;

struct Part {
    std::string name;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixels;
    // Only the width and height are filled in; x and y stay 0.
    Box picture;
    // Where the drawing lies within the picture, with its margin.
    Box drawn;
    // The same box on the page, empty until pack() places it.
    Box packed;
};

Box drawnBox(const Part& part)
{
    constexpr int bytesPerPixel = 4;
    const unsigned char* row = cairo_image_surface_get_data(part.pixels.get());
    // Each edge starts beyond the opposite side, so the first drawn pixel sets all four. If right
    // is still -1 after the scan, nothing was drawn.
    int left = part.picture.width;
    int top = part.picture.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < part.picture.height; ++y, row += cairo_image_surface_get_stride(part.pixels.get())) {
        for (int byte = 0; byte < part.picture.width * bytesPerPixel; ++byte) {
            if (row[byte] != 0) {
                left = std::min(left, byte / bytesPerPixel);
                right = std::max(right, byte / bytesPerPixel);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0)
        throw art::Error("{} is blank", part.name);
    // A drawing that touches the edge may have been cut off, and its margin would lie outside the
    // picture.
    if (left == 0 || top == 0 || right == part.picture.width - 1 || bottom == part.picture.height - 1)
        throw art::Error("{} reaches the edge of its box", part.name);
    // Columns 10 to 19 drawn give x = 9 and a width of 19 - 10 + 1 + 2 = 12.
    return {left - margin, top - margin, right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin};
}

Part loadPart(const std::filesystem::path& folder, const std::string& name)
{
    const auto file = folder / (name + ".png");
    Part part{name, {cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy}};
    if (cairo_surface_status(part.pixels.get()) != CAIRO_STATUS_SUCCESS)
        throw art::Error("can't read {}", file.string());
    part.picture.width = cairo_image_surface_get_width(part.pixels.get());
    part.picture.height = cairo_image_surface_get_height(part.pixels.get());
    part.drawn = drawnBox(part);
    // pack() relies on this: it tries column 0 without a check, and a wider part would run past
    // the end of the skyline.
    if (part.drawn.width + gap > pageWidth)
        throw art::Error("{} is wider than a page", name);
    return part;
}

/// Widest first, each part goes as high as it can on the skyline of those before it. Returns the height used.
int pack(std::vector<Part>& parts)
{
    std::ranges::stable_sort(parts, std::greater{}, [](const Part& part) { return part.drawn.width; });
    // For each column of the page, the first row that is still free.
    std::vector<int> skyline(pageWidth);
    for (Part& part : parts) {
        const int width = part.drawn.width + gap;
        const auto floorAt = [&](int x) { return *std::max_element(&skyline[x], &skyline[x] + width); };
        int best = 0;
        // Column 0 aside, only columns where the skyline steps up or down are tried. After a first
        // part of 30 by 20, columns 0 to 30 stand at 21 and the rest at 0, so a part 10 wide is
        // tried at column 31 and goes to the top there. On equal height the leftmost place wins.
        for (int x = 1; x + width <= pageWidth; ++x) {
            if (skyline[x] != skyline[x - 1] && floorAt(x) < floorAt(best))
                best = x;
        }
        part.packed = {best, floorAt(best), part.drawn.width, part.drawn.height};
        std::fill_n(&skyline[best], width, part.packed.y + part.packed.height + gap);
    }
    return std::ranges::max(skyline);
}

art::Image paint(const std::vector<Part>& parts, int height)
{
    art::Image image(pageWidth, height);
    const art::Pen pen = art::penFor(image);
    for (const Part& part : parts) {
        // Shifts the whole picture so that its drawn box lands on the packed one. Nothing is
        // clipped, because all the pixels outside the drawn box are zero.
        cairo_set_source_surface(pen.get(), part.pixels.get(), part.packed.x - part.drawn.x,
                                 part.packed.y - part.drawn.y);
        cairo_paint(pen.get());
    }
    return image;
}

Region regionOf(const Part& part, const PagePlan& page)
{
    const Box& drawn = part.drawn;
    // From the picture's centre to the drawn box's centre. A box at x = 9, 12 wide, in a picture
    // 100 wide gives 9 + (12 - 100) / 2 = -35, which is 15 - 50. Down is negated below because y
    // points up in the skeleton.
    const double right = drawn.x + (drawn.width - part.picture.width) / 2.0;
    const double down = drawn.y + (drawn.height - part.picture.height) / 2.0;
    return {page.name,
            part.packed,
            {right / page.scale, -down / page.scale},
            {drawn.width / page.scale, drawn.height / page.scale}};
}

std::string atlasEntry(const std::string& name, const Box& box)
{
    // The original size repeats the trimmed one and the offset is 0: what was trimmed is made up
    // for by the region's centre, not here.
    return fmt::format("{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n"
                       "  offset: 0, 0\n  index: -1\n",
                       name, box.x, box.y, box.width, box.height);
}

} // namespace

Pages::Pages(const Rig& rig, const std::filesystem::path& partsFolder)
{
    std::map<std::string, std::vector<Part>> partsByPage;
    for (const auto& [picture, page] : rig.pageOfPicture)
        partsByPage[page.name].push_back(loadPart(partsFolder, picture));

    for (auto& [page, parts] : partsByPage) {
        const int height = pack(parts);
        images.emplace(page, paint(parts, height));
        // The scale comes from the picture's own plan, as pageOfPicture keeps one for each
        // picture.
        for (const Part& part : parts)
            regions[part.name] = regionOf(part, rig.pageOfPicture.at(part.name));
    }
}

Box Pages::whole(const std::string& page) const
{
    return {0, 0, pageWidth, cairo_image_surface_get_height(images.at(page).surface())};
}

std::string Pages::atlasOf(const Skeleton& skeleton) const
{
    // The set gives a picture one entry, however many looks use it.
    std::map<std::string, std::set<std::string>> picturesByPage;
    for (const Slot& slot : skeleton.slots) {
        for (const Look& look : slot.looks) {
            for (const Piece& piece : look.pieces)
                picturesByPage[region(piece.picture).page].insert(piece.picture);
        }
    }

    std::string text;
    for (const auto& [page, pictures] : picturesByPage) {
        const Box box = whole(page);
        text += fmt::format("\n{}.png\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n", page,
                            box.width, box.height);
        // Meshes name the page itself as their picture and measure their points across all of it.
        text += atlasEntry(page, box);
        for (const std::string& picture : pictures)
            text += atlasEntry(picture, region(picture).box);
    }
    return text;
}

void Pages::save(const std::filesystem::path& folder) const
{
    for (const auto& [page, image] : images)
        image.save(folder / (page + ".png"));
}

} // namespace rig
