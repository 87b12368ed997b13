/*
 * Shows the tools as thumbnails in three slots, a page at a time, and lets them be used in enum
 * order. press tests a touch, markUsed shuts out that tool and those before it, and turnPageAfter
 * swaps the thumbnails after every third tool.
 */
#include "levels/bedtime_health/doctor/tool_bar.h"

#include "kit/custom_actions.h"
#include "platform/text.h"

namespace sunny {
namespace {

constexpr int toolsPerPage = 3;
constexpr std::array<Point, toolsPerPage> thumbSlots{{{95, 697}, {95, 499}, {95, 300}}};

} // namespace

ToolBar::ToolBar()
{
    for (int i = 0; i < toolCount; ++i) {
        toolThumbs[i] = addImage(named("BSV_ThumbTools{}.png", i + 1), thumbSlots[i % toolsPerPage]);
        toolThumbs[i]->setScale(i < toolsPerPage ? 1 : 0);
    }
}

Point ToolBar::slotOf(Tool tool)
{
    return thumbSlots.at((numberOf(tool) - 1) % toolsPerPage);
}

bool ToolBar::press(Tool tool, Point touch)
{
    if (tool <= lastUsed || !thumbOf(tool)->contains(touch))
        return false;
    thumbOf(tool)->run(pressBounce(0.9f, 0.1f));
    return true;
}

void ToolBar::markUsed(Tool tool)
{
    lastUsed = tool;
    thumbOf(tool)->setOpacity(250);
}

void ToolBar::turnPageAfter(Tool tool)
{
    // A tool's number is also the array index of the tool after it: after tool 3, indices 3 to 5
    // come in.
    const int firstOfPage = numberOf(tool);
    if (firstOfPage % toolsPerPage != 0)
        return;
    for (ImageNode* thumb : toolThumbs) {
        thumb->stopActions(); // a bounce still under way would bring its thumbnail back
        thumb->setScale(0);
    }
    for (int i = firstOfPage; i < firstOfPage + toolsPerPage; ++i)
        toolThumbs.at(i)->run(backOut(scaleTo(1, 0.5f)));
}

} // namespace sunny
