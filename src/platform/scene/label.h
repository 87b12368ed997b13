// A node that shows a text, white unless it is tinted.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace sunny {

/// The shipped font that stands in for a system font of this name.
std::string_view systemFont(std::string_view name);

class Label : public Node {
public:
    Label(std::string_view text, std::string_view fontFile, int fontSize);

    const std::string& text() const { return words; }
    void setText(std::string_view text);
    int fontSize() const { return style.size; }
    void setFontSize(int fontSize);
    /// Fixes the label's size: the text wraps inside the box, from its top.
    void setBox(Size size, TextAlign align = TextAlign::Left);

protected:
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override;

private:
    void render();

    std::string words;
    std::string font;
    TextStyle style;
    Picture texture;
};

} // namespace sunny
