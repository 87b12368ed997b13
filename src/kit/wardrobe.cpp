/*
 * Translates a child, a kind of garment and a design number into the names of skeleton slots. Tops
 * and bottoms come from a fixed table per child, while the names of accessories are built from the
 * number. `costumeSlots` walks the same functions over all garments and designs, so a design added
 * to the table is covered by the hiding code without further changes.
 */
#include "kit/wardrobe.h"

#include "kit/game_state.h"
#include "platform/text.h"

#include <algorithm>

namespace sunny {
namespace {

constexpr int designsPerAccessory = 10;

// Tops and bottoms share their numbering: design n of one belongs with design n of the other, so
// both lists must keep the same order and length.
struct Clothes {
    std::vector<SlotNames> tops;
    SlotNames bottoms;
    SlotNames spare;
    std::string_view everydayBottom; ///< names the design in which the character choice shows the child
};

// The tables are built on the first call and live on, so the returned reference stays valid. Any
// number but `theBoy` gives the girl's clothes. Names must match the skeleton's exactly, including
// case: the boy's bottoms begin with "Pent", the girl's with "pent".
const Clothes& clothesOf(int child)
{
    static const Clothes boys{
        .tops = {{"Tshirt/1/1_1", "Tshirt/1/1_2", "Tshirt/1/1"},
                 {"Tshirt/4/4_1", "Tshirt/4/4_2", "Tshirt/4/4"},
                 {"Tshirt/5/5_1", "Tshirt/5/5_2", "Tshirt/5/5"},
                 {"Tshirt/7/7_1", "Tshirt/7/7_2", "Tshirt/7/7"},
                 {"Tshirt/8/8_1", "Tshirt/8/8_2", "Tshirt/8/8"},
                 {"Tshirt/9/9_1", "Tshirt/9/9_2", "Tshirt/9/9"},
                 {"Tshirt/10/Layer 16"},
                 {"Tshirt/11/11_1", "Tshirt/11/11_2", "Tshirt/11/11"}},
        .bottoms = {"Pent/01", "Pent/04", "Pent/05", "Pent/07", "Pent/08", "Pent/09", "Pent/10", "Pent/11"},
        .spare = {"New folder (3)/BACK TEE", "New folder (3)/Left", "New folder (3)/Right", "New folder (3)/Tshirt"},
        .everydayBottom = "Pent/05",
    };
    static const Clothes girls{
        .tops = {{"Tshirt/2/2"},
                 {"Tshirt/3/03_1", "Tshirt/3/03_2", "Tshirt/3/03_3"},
                 {"Tshirt/12/12_1", "Tshirt/12/12_2", "Tshirt/12/12_3"},
                 {"Tshirt/13/13_1", "Tshirt/13/13_2", "Tshirt/13/13_3"},
                 {"Tshirt/14/14_1", "Tshirt/14/14_2", "Tshirt/14/14_3"},
                 {"Tshirt/15/15"},
                 {"Tshirt/16/16_1", "Tshirt/16/16_2", "Tshirt/16/16_3"}},
        .bottoms = {"pent/02", "pent/03", "pent/12", "pent/13", "pent/14", "pent/15", "pent/16"},
        .spare = {"dress 01"},
        .everydayBottom = "pent/03",
    };
    return child == theBoy ? boys : girls;
}

// Left and right are separate slots with a two-digit design number: "Shoes" and 3 give
// "Shoes/03_2" and "Shoes/03_1".
SlotNames pairOf(std::string_view kind, int design)
{
    return {named("{}/{:02}_2", kind, design), named("{}/{:02}_1", kind, design)};
}

} // namespace

int designCount(int child, Apparel garment)
{
    switch (garment) {
    case Apparel::Top: return static_cast<int>(clothesOf(child).tops.size());
    case Apparel::Bottom: return static_cast<int>(clothesOf(child).bottoms.size());
    default: return designsPerAccessory;
    }
}

// Turns the position in the list into a number from 1: the boy's "Pent/05" is at index 2, so his
// design is 3. `everydayBottom` must appear in `bottoms`, or the result would be one past the last
// design.
int everydayDesign(int child)
{
    const Clothes& clothes = clothesOf(child);
    const auto bottom = std::ranges::find(clothes.bottoms, clothes.everydayBottom);
    return static_cast<int>(bottom - clothes.bottoms.begin()) + 1;
}

SlotNames garmentSlots(int child, Apparel garment, int design)
{
    switch (garment) {
    // Designs count from 1 and the list from 0. `at` throws for a number outside the list, whereas
    // the accessory cases below build a name from any number.
    case Apparel::Top: return clothesOf(child).tops.at(design - 1);
    case Apparel::Bottom: return {clothesOf(child).bottoms.at(design - 1)};
    case Apparel::Cap: return {named("Cap/{:02}", design)};
    case Apparel::Socks: return pairOf("Socks", design);
    case Apparel::Shoes: return pairOf("Shoes", design);
    case Apparel::Glasses: return {named("glass/{:02}", design)};
    }
    return {};
}

// An empty result means that the garment covers no part of the night dress, so nothing has to come
// off for it.
SlotNames nightDressUnder(Apparel garment)
{
    switch (garment) {
    case Apparel::Top: return {"Night_Dress/shirt"};
    case Apparel::Bottom: return {"Night_Dress/Leg_2", "Night_Dress/leg_1"};
    default: return {};
    }
}

SlotNames costumeSlots(int child)
{
    // Starts from a copy, so that appending leaves the shared table untouched.
    SlotNames slots = clothesOf(child).spare;
    const auto append = [&](const SlotNames& more) { slots.insert(slots.end(), more.begin(), more.end()); };
    for (const Apparel garment : allApparel) {
        append(nightDressUnder(garment));
        for (int design = 1; design <= designCount(child, garment); ++design)
            append(garmentSlots(child, garment, design));
    }
    return slots;
}

} // namespace sunny
