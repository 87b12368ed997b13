// The doctor's eighteen tools, three to a page, at the left edge of the screen.
#pragma once

#include "platform/scene/image_node.h"

#include <array>

namespace sunny {

/// In the only order in which they can be used. The numbers appear in picture names.
enum class Tool {
    None,
    Blanket,
    Magnifier,
    MouthThermometer,
    IceBag,
    EarThermometer,
    Stethoscope,
    HotWaterBottle,
    ArmBand,
    Bottle,
    Dropper,
    Sachet,
    SteamCylinder,
    Towel,
    Cotton,
    Cream,
    BandAid,
    Ointment,
    Underwear,
};

constexpr int numberOf(Tool tool)
{
    return static_cast<int>(tool);
}

inline constexpr int toolCount = numberOf(Tool::Underwear);

class ToolBar : public Node {
public:
    ToolBar();

    static Point slotOf(Tool tool);

    /// Bounces the tool's thumbnail and returns true, if the touch is on it and the tool has not been used.
    bool press(Tool tool, Point touch);
    void markUsed(Tool tool);
    /// Brings in the next three tools if this one is the last of its page.
    void turnPageAfter(Tool tool);

private:
    ImageNode* thumbOf(Tool tool) const { return toolThumbs.at(numberOf(tool) - 1); }

    std::array<ImageNode*, toolCount> toolThumbs{};
    Tool lastUsed = Tool::None;
};

} // namespace sunny
