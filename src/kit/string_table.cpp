/*
 * Looks up English texts, tracks the stored language choice, and fits labels to their space.
 */
#include "kit/string_table.h"

#include "kit/game_state.h"
#include "platform/platform.h"
#include "platform/scene/label.h"

namespace sunny {

int getCurrentLanguageID()
{
    return englishId;
}

void refreshLanguageID()
{
    const bool chosen = settings().getBool("IsLocalAppLanguage");
    LanguageID = chosen ? settings().getInt("MyMultiLanguageID") : getCurrentLanguageID();
}

std::string VynMultiLanguageString(std::string_view key)
{
    refreshLanguageID();
    const std::string& text = towerPositions[key][englishId].text();
    return text.empty() ? std::string(key) : text;
}

void wrapText(Label* label, float width)
{
    // Scales the font by the excess: size 30 at 300 wide, for a width of 200, becomes 20. The cast
    // drops fractions, rounding the size down.
    if (label->width() > width)
        label->setFontSize(static_cast<int>(static_cast<float>(label->fontSize()) * width / label->width()));
}

} // namespace sunny
