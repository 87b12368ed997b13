// A picture of which only a percentage shows: a bar, a rising liquid, or a sweep like a clock's hand.
#pragma once

#include "platform/scene/image_node.h"

namespace sunny {

enum class Fill { Rightwards, Upwards, Downwards, Clockwise, Anticlockwise };

class ProgressGauge : public ImageNode {
public:
    /// Starts empty. A sweep starts at twelve o'clock.
    ProgressGauge(std::string_view pictureName, Fill direction) : ImageNode(pictureName), direction(direction) {}

    float percentage() const { return filled; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

protected:
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override;

private:
    /// The outline of what shows, in shares of the size, as a fan about its first point.
    std::vector<Point> outline() const;

    Fill direction;
    float filled = 0;
};

} // namespace sunny
