// The picture on the paint button: the chosen pen, in the chosen colour.
#pragma once

#include "levels/creative/painting/palette.h"
#include "platform/scene/image_node.h"

namespace sunny {

class PenIcon : public Node {
public:
    /// A white pencil at first.
    PenIcon();

    void showPen(Pen pen, const PaletteEntry& colours);
    /// Tints the part of the pencil that is not painted.
    void setWood(Color wood) { body->setTint(wood); }

private:
    ImageNode* addPart(std::string_view picture, float scale = 1.5f);

    ImageNode* body = addPart("Main_Button_pencil1.png");
    ImageNode* pencilColour = addPart("Main_Button_Graypencil1.png", 1.6f);
    ImageNode* twoColourCore = addPart("Two color pen  2.png");
    ImageNode* twoColourRim = addPart("Two color pen  3.png");
    ImageNode* twoColourTrim = addPart("Two color pen  1.png");
    ImageNode* rainbow = addPart("Main_Button_RainbowPen5.png");
};

} // namespace sunny
