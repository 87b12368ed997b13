// The two loads of laundry, and the basket that each of them has in every view.
#pragma once

#include "platform/scene/image_node.h"

#include <array>
#include <span>

namespace sunny {

/// All that tells the coloured load from the white one.
struct Load {
    std::string_view name; ///< as its pictures spell it
    Point basketPlace;
    Point basketArrow;
    Point powderPlace;
    /// Where the hand of the hanging hint goes: the other load's first hang point, near this load's own.
    Point lineHint;
    std::span<const Point> hangPoints; ///< one for each garment

    std::size_t size() const { return hangPoints.size(); }
    /// `picture("Powder_1")` is "CW_ColorPowder_1.png" or "CW_WhitePowder_1.png".
    std::string picture(std::string_view subject) const;
    std::string bundlePicture() const { return picture("ClotheFullMachine"); }
};

enum Colour { Coloured, White };

inline constexpr std::array<Point, 10> colorHangPoints{{{111, 792},
                                                        {260, 779},
                                                        {403, 769},
                                                        {534, 779},
                                                        {679, 822},
                                                        {111, 603},
                                                        {247, 568},
                                                        {392, 560},
                                                        {530, 568},
                                                        {671, 592}}};
inline constexpr std::array<Point, 8> whiteHangPoints{
    {{138, 788}, {313, 786}, {478, 776}, {651, 797}, {150, 581}, {316, 558}, {493, 558}, {655, 579}}};

inline constexpr std::array<Load, 2> loads{{
    {"Color", {221, 198}, {227, 310}, {364, 893}, {138, 788}, colorHangPoints},
    {"White", {580, 195}, {575, 310}, {472, 892}, {111, 792}, whiteHangPoints},
}};

struct Garment {
    ImageNode* node = nullptr;
    ImageNode* wrinkles = nullptr; ///< only at the ironing board
    bool done = false;             ///< sorted, hung or ironed, whichever its view asks for

    bool canBePickedAt(Point touch) const { return !done && !node->isBusy() && node->contains(touch); }
};

/// A back and a front picture, and the garments that belong between them. All are children of the view.
class LaundryBasket {
public:
    /// The draw order between the back and the front.
    static constexpr int inside = 15;

    LaundryBasket(Node* view, const Load& load);

    /// Adds the load's next garment, lying in the basket.
    Garment& addGarment(float scale);
    /// The first garment that can be picked there, or none.
    Garment* garmentAt(Point touch);
    std::size_t indexOf(const Garment* garment) const { return static_cast<std::size_t>(garment - garments.data()); }
    bool allDone() const;

    void setVisible(bool visible);
    void setGarmentsVisible(bool visible);
    void slideBy(Point offset, float seconds);

    const Load& load;
    ImageNode* const back;
    ImageNode* const front;
    std::vector<Garment> garments;
};

} // namespace sunny
