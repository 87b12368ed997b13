/*
 * Renders a text to a texture whenever the words, the font size or the box change, so that drawing
 * a frame only places a finished picture. Each setter stores its value first and then calls
 * render, which also sizes the node to the text unless a wrap width is set.
 */
#include "platform/scene/label.h"

#include "platform/log.h"
#include "platform/storage/assets.h"

namespace sunny {

std::string_view systemFont(std::string_view name)
{
    return assets().has(name) ? name : "comicbd_1.ttf";
}

Label::Label(std::string_view text, std::string_view fontFile, int fontSize)
    : words(text), font(fontFile), style{assets().find(fontFile).value_or(""), fontSize}
{
    render();
}

void Label::setText(std::string_view text)
{
    words = text;
    render();
}

void Label::setFontSize(int fontSize)
{
    style.size = fontSize;
    render();
}

void Label::setBox(Size size, TextAlign align)
{
    setSize(size);
    style.wrapWidth = static_cast<int>(size.width);
    style.align = align;
    render();
}

void Label::render()
{
    // Dropped first, so that a text which is empty or cannot be rendered shows nothing instead of
    // the old words.
    texture = nullptr;
    if (!words.empty() && !style.fontPath.empty() && style.size > 0) {
        if (const auto bitmap = graphics().renderText(words, style))
            texture = graphics().createTexture(*bitmap);
        else
            reportBadAsset(font, "not a readable font");
    }
    if (style.wrapWidth == 0)
        setSize(texture ? texture->size : Size{});
}

void Label::draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const
{
    if (!texture)
        return;
    const Size text = texture->size;
    // A text 60 wide in a box 100 wide spares 40: it starts at 0, 20 or 40.
    const float spare = width() - text.width;
    const float left = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? spare / 2 : spare;
    list.addQuad(texture, Blend::Normal, toCanvas, {left, height() - text.height, text.width, text.height},
                 premultiplied(tint(), opacity));
}

} // namespace sunny
