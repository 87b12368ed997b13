/*
 * Lays the pictures of all five pens on top of one another once, then only shows, swaps and tints
 * them, so a change of pen adds and removes nothing.
 */
#include "levels/creative/painting/pen_icon.h"

namespace sunny {

PenIcon::PenIcon()
{
    showPen(Pen::Pencil, palette[whiteEntry]);
}

ImageNode* PenIcon::addPart(std::string_view picture, float scale)
{
    ImageNode* part = addImage(picture, {});
    part->setScale(scale);
    return part;
}

void PenIcon::showPen(Pen pen, const PaletteEntry& colours)
{
    body->setVisible(pen != Pen::TwoColour && pen != Pen::Rainbow);
    pencilColour->setVisible(pen == Pen::Pencil);
    for (ImageNode* part : {twoColourCore, twoColourRim, twoColourTrim})
        part->setVisible(pen == Pen::TwoColour);
    rainbow->setVisible(pen == Pen::Rainbow);

    switch (pen) {
    case Pen::Pencil:
        body->setPicture("Main_Button_pencil1.png");
        // The highlighter and the chalk tint this same body in the pen's colour, so the wood has
        // to be set again here. A tint given earlier through setWood() is replaced.
        setWood({255, 225, 190});
        pencilColour->setTint(colours.main);
        break;
    case Pen::Highlighter:
    case Pen::Chalk:
        body->setPicture(pen == Pen::Chalk ? "Main_Button_Graypencil3.png" : "Main_Button_Graypencil2.png");
        body->setTint(colours.main);
        break;
    case Pen::TwoColour:
        twoColourCore->setTint(colours.main);
        twoColourRim->setTint(colours.paired);
        break;
    case Pen::Rainbow: break;
    }
}

} // namespace sunny
