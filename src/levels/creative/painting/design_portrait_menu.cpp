// The three buttons under the page: pens, stickers and the eraser.
#include "levels/creative/painting/design_portrait.h"

namespace sunny {

void Design_Portrait::addMainMenu()
{
    mainMenu = add<ButtonGroup>(4, Point{0, 0});
    const auto addTool = [this](Tool which, std::string_view picture, float x) {
        return toolButtons.emplace_back(
            mainMenu->addButton(picture, {x, 137}, [this, which](auto&) { ParentViewMenu_Method(which); }));
    };
    // The three calls follow the order of `Tool`, since `markTool` uses the tool's value as an
    // index into `toolButtons`.
    ImageButton* paintButton = addTool(Tool::Pen, "button_Blank_Round.png", 127);
    ImageButton* stickerButton = addTool(Tool::Sticker, "button_Blank_Round.png", 393);
    addTool(Tool::Eraser, "Eraser.png", 659);

    penIcon = paintButton->add<PenIcon>();
    penIcon->setPosition(paintButton->size().centre());
    stickerIcon = stickerButton->addImage("Paint_Stickers1.png", stickerButton->size().centre());
    markTool();
}

void Design_Portrait::ParentViewMenu_Method(Tool chosen)
{
    if (ispaintcomplete)
        return;
    TapSound();
    tool = chosen;
    switch (tool) {
    case Tool::Pen:
        // The rainbow pen's colour moves on while it draws, so the preview is tinted afresh each
        // time the panel opens from here.
        tintPreview();
        paintPanel->open();
        break;
    case Tool::Sticker: stickerPanel->open(); break;
    case Tool::Eraser: pen.reset(); break;
    }
    // Has to follow the change of `tool`, which it reads to find the button to mark.
    markTool();
}

void Design_Portrait::markTool()
{
    ImageButton* current = toolButtons[static_cast<std::size_t>(tool)];
    for (ImageButton* button : toolButtons) {
        // The last choice bounces without end, so it is stopped before its scale is set; otherwise
        // the bounce would go on changing it.
        button->stopActions();
        if (button != current)
            button->setScale(0.85f);
    }
    if (tool != Tool::Pen)
        current->setScale(1);
    current->run(forever(pressBounce(1.1f, 0.7f)));
}

} // namespace sunny
