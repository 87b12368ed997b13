// Which slots of a child's skeleton make up each thing to wear. Designs are numbered from 1.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace sunny {

enum class Apparel { Top, Bottom, Cap, Socks, Shoes, Glasses };

inline constexpr std::array allApparel{Apparel::Top,   Apparel::Bottom, Apparel::Cap,
                                       Apparel::Socks, Apparel::Shoes,  Apparel::Glasses};

using SlotNames = std::vector<std::string>;

int designCount(int child, Apparel garment);
/// The design of top and bottom in which the child is first seen.
int everydayDesign(int child);
SlotNames garmentSlots(int child, Apparel garment, int design);
/// The parts of the night dress that the garment takes the place of.
SlotNames nightDressUnder(Apparel garment);
/// Every slot that is put on or taken off: the night dress, all garments, and the spare clothes that nobody wears.
SlotNames costumeSlots(int child);

} // namespace sunny
