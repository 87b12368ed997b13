// A node that shows one picture. The picture's size is the node's size, and so its hit area.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace sunny {

class ImageNode : public Node {
public:
    ImageNode() = default;
    explicit ImageNode(std::string_view pictureName) { setPicture(pictureName); }

    /// Resizes the node to the new picture.
    void setPicture(std::string_view pictureName);
    /// Keeps the node's size and shows that much of the new picture, from its top-left corner.
    void setTextureOnly(std::string_view pictureName);
    const std::string& pictureName() const { return name; }

    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    void setBlend(Blend mode) { blend = mode; }

protected:
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override;

    const Picture& picture() const { return texture; }

private:
    std::string name;
    Picture texture;
    Blend blend = Blend::Normal;
    bool flippedX = false;
    bool flippedY = false;
};

} // namespace sunny
