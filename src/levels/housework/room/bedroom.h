// The bedroom that is first cleaned and then decorated.
#pragma once

#include "platform/scene/image_node.h"
#include "platform/text.h"

#include <array>

namespace sunny::bedroom {

inline constexpr std::string_view background = "RoomCleaningView_Bg.png";

/// In the order of the decorating buttons.
enum Kind : std::size_t { Bed, Shelf, TableChair, TableItem, DoorMat, Mirror, Lamp, Cupboard, kindCount };

// One piece of furniture that comes in several designs. The design's number fills the gap in
// `pattern`: the mirror starts with 2, so `addTo` loads "RD_Mirror_2.png".
struct Furniture {
    std::string_view pattern;
    int startDesign;
    int designCount;
    Point position;

    ImageNode* addTo(Node* room) const { return room->addImage(named(pattern, startDesign), position); }
};

// The rows must keep the order of `Kind`: `furniture[Mirror]` is index 5, the sixth row. A kind
// added without its row would still compile and leave an empty entry at the end.
inline constexpr std::array<Furniture, kindCount> furniture{{
    {"RD_Bed_{}.png", 1, 7, {614, 478}},
    {"RD_Shelf_{}.png", 1, 8, {492, 822}},
    {"RD_TableChair_{}.png", 1, 8, {640, 287}},
    {"RD_TableItem_{}.png", 1, 4, {719, 344}},
    {"RD_DoorMat_{}.png", 1, 8, {230, 212}},
    {"RD_Mirror_{}.png", 2, 8, {154, 830}},
    {"RD_Lamp_{}.png", 3, 4, {66, 723}},
    {"RD_Cupboard_{}.png", 3, 8, {130, 455}},
}};

} // namespace sunny::bedroom
