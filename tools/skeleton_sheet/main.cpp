// Draws a contact sheet of one skeleton with the game's own animator: four moments of every animation.
// A child who can change clothes wears the next outfit for each animation, so every garment is seen in motion.
#include "platform/java/local_host.h"
#include "platform/platform.h"
#include "platform/render/offscreen_canvas.h"
#include "platform/scene/label.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/skeleton/skeleton_animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace sunny;

constexpr std::array moments{0.2f, 0.4f, 0.6f, 0.8f}; // shares of an animation's length
// Each animation takes four cells side by side, so a full row is 3 * 4 = 12 cells across.
constexpr std::size_t animationsPerRow = 3;
constexpr Size cell{460, 800}; // in skeleton units
constexpr float pixelsPerUnit = 0.6f;
constexpr Point feetInCell{230, 60};

constexpr std::array<std::string_view, 7> kinds{"Tshirt/", "Pent/", "pent/", "Cap/", "glass/", "Socks/", "Shoes/"};
// The first two outfits are the night dress, and the vest and shorts alone.
constexpr std::size_t firstChosenOutfit = 2;

/// What a garment's slots have in common: "Tshirt/4" of "Tshirt/4/4_1", and "Socks/03" of "Socks/03_2".
std::string garmentOf(const std::string& slot)
{
    // The search starts past the first slash, so the kind stays in the result: in "Tshirt/4/4_1"
    // it starts at 7, stops at 8 and keeps "Tshirt/4". "Cap/01" has no further separator and is
    // kept whole.
    return slot.substr(0, slot.find_first_of("/_", slot.find('/') + 1));
}

void wear(SkeletonAnimator& child, std::string_view kind, std::size_t number)
{
    // The map sorts garments by name, so a number means the same garment whatever order the slots
    // come in.
    std::map<std::string, std::vector<std::string>> garments;
    for (const std::string& slot : child.slotNames()) {
        if (slot.starts_with(kind))
            garments[garmentOf(slot)].push_back(slot);
    }
    // Besides skipping a kind this skeleton lacks, this keeps the remainder below from dividing by
    // zero.
    if (garments.empty())
        return;
    // Numbers wrap round: with 3 garments, number 4 shows the one at index 1. Nothing here hides
    // the others, so a child is dressed once, as `drawSheet` does with a new one for each cell.
    for (const std::string& slot : std::next(garments.begin(), std::ptrdiff_t(number % garments.size()))->second)
        child.setSlotAlpha(slot, 1);
}

void dress(SkeletonAnimator& child, std::size_t outfit)
{
    const auto slots = child.slotNames();
    const bool hasWardrobe = std::ranges::count(slots, "Cap/01") > 0;
    for (const std::string& slot : slots) {
        if (slot.starts_with("Night_Dress/"))
            child.setSlotAlpha(slot, hasWardrobe && outfit == 0 ? 1 : 0);
    }
    // The numbers are unsigned, so without this test outfit 0 or 1 would wrap to a huge number in
    // the subtraction.
    if (outfit >= firstChosenOutfit) {
        for (const std::string_view kind : kinds)
            wear(child, kind, outfit - firstChosenOutfit);
    }
}

bool drawSheet(const std::string& skeleton, const std::string& path)
{
    const std::string json = skeleton + ".json";
    const std::string atlas = skeleton + ".atlas";
    const auto animations = SkeletonAnimator(json, atlas).animationNames();
    if (animations.empty())
        return false;

    // Rounds up, so a last row that is not full still counts: 7 animations give (7 + 2) / 3 = 3
    // rows.
    const std::size_t rows = (animations.size() + animationsPerRow - 1) / animationsPerRow;
    const Size size{cell.width * animationsPerRow * moments.size(), cell.height * float(rows)};
    Node sheet;
    sheet.setScale({canvasSize.width / size.width, canvasSize.height / size.height});

    for (std::size_t i = 0; i < animations.size(); ++i) {
        const std::size_t row = i / animationsPerRow;
        // Heights grow upwards, so rows are counted from the bottom to put the first one on top.
        // Of 3 rows, animation 4 is in row 1 and starts at 460 * 4 = 1840 across and 800 up.
        Point corner{cell.width * float(i % animationsPerRow * moments.size()), cell.height * float(rows - 1 - row)};
        auto* label = sheet.add<Label>(1, animations[i], systemFont("sans"), 40);
        label->setAnchor({0, 0});
        label->setPosition(corner + Point{20, 4});
        label->setTint({70, 60, 90});

        for (const float moment : moments) {
            auto* child = sheet.add<SkeletonAnimator>(0, json, atlas);
            dress(*child, i);
            child->setAnimation(0, animations[i], false);
            // The pose must be reached before the next line reads the root bone, whose place is
            // subtracted so that the poses line up in their cells.
            child->tickTree(moment * child->animationDuration(animations[i]));
            child->setPosition(corner + feetInCell - child->findBone("root")->toWorld({}));
            corner.x += cell.width;
        }
    }

    OffscreenCanvas canvas({size.width * pixelsPerUnit, size.height * pixelsPerUnit});
    DrawList paper;
    // Painted before the sheet, or it would cover the skeletons.
    paper.addQuad(nullptr, Blend::Normal, {}, {0, 0, canvasSize.width, canvasSize.height}, {223, 243, 238, 255});
    canvas.paint(paper);
    canvas.paint(sheet);
    return canvas.savePng(path);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 3)
            throw std::runtime_error("usage: skeleton_sheet SKELETON OUT.png");
        // A named local, so that the platform lives until the sheet has been drawn and saved.
        const Platform platform({ASSET_DIR, std::filesystem::temp_directory_path(), createOffscreenGraphics(),
                                 std::make_unique<AudioDevice>(), std::make_unique<LocalHost>()});
        if (!drawSheet(argv[1], argv[2]))
            throw std::runtime_error(fmt::format("can't draw {} into {}", argv[1], argv[2]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
