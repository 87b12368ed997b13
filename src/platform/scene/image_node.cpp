/*
 * Draws a picture as one quad at its natural size, cropped to the node but not stretched to fill
 * it.
 */
#include "platform/scene/image_node.h"

#include "platform/render/picture_cache.h"

#include <algorithm>

namespace sunny {

void ImageNode::setPicture(std::string_view pictureName)
{
    setTextureOnly(pictureName);
    setSize(texture ? texture->size : Size{});
}

void ImageNode::setTextureOnly(std::string_view pictureName)
{
    texture = pictures().get(pictureName);
    name = pictureName;
}

void ImageNode::draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const
{
    if (!texture)
        return;
    // A 100 by 50 picture in a 60 by 80 node shows 60 by 50, with a uv width of 0.6, and is raised
    // by 30 to meet the node's top edge.
    const Size shown{std::min(width(), texture->size.width), std::min(height(), texture->size.height)};
    Rect uv{0, 0, shown.width / texture->size.width, shown.height / texture->size.height};
    if (flippedX)
        uv = {uv.right(), uv.y, -uv.width, uv.height};
    if (flippedY)
        uv = {uv.x, uv.top(), uv.width, -uv.height};
    list.addQuad(texture, blend, toCanvas, {0, height() - shown.height, shown.width, shown.height},
                 premultiplied(tint(), opacity), uv);
}

} // namespace sunny
