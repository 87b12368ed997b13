// The game's texts. They are always the English ones: a stored language only changes how screens present them.
#pragma once

#include "platform/storage/property_list.h"

namespace sunny {

class Label;

/// Maps a key to its texts by language id. Loaded at launch.
inline PropertyList towerPositions;

int getCurrentLanguageID();
/// Sets `LanguageID` from the stored choice, if there is one.
void refreshLanguageID();

/// The text stored under `key`, or the key itself if there is none. Also refreshes `LanguageID`.
std::string VynMultiLanguageString(std::string_view key);

/// Shrinks the label's font until its text fits the width; never enlarges it.
void wrapText(Label* label, float width);

} // namespace sunny
