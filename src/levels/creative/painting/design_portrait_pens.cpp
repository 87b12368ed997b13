// The paint panel: a tab for each pen, its colours, and the slider that sizes the brush.
#include "levels/creative/painting/design_portrait.h"

#include "kit/string_table.h"

namespace sunny {
namespace {

/// What the picked colour paints besides the line: nothing, or the wide stroke beneath it, in the entry's main or
/// paired colour.
enum class Rim { None, Main, Paired };

struct PenLooks {
    Pen pen;
    std::string_view title;
    std::string_view tab;
    float tabX;
    std::string_view colourButton;
    std::string_view narrowBrush; ///< as the tab sets it

    // What a pick of one of its colours sets.
    std::string_view pickedWideBrush;
    std::string_view pickedNarrowBrush;
    Rim rim;
    bool isLineWhite; ///< the highlighter draws a white line over its coloured rim
    std::optional<Color> wood;
};

constexpr std::string_view pencilBrush = "Pencil_Brush.png";
constexpr std::string_view chalkBrush = "Chalk_Brush.png";

/// The rainbow pen has no colours to pick: its button is `Rainbow_Color_Menu_Method`.
constexpr PenLooks pens[] = {
    {Pen::Pencil, "Pencil", "Main_Button_pencil1.png", 152, "Pencil_Color_{}.png", pencilBrush, pencilBrush,
     pencilBrush, Rim::None, false, Color{250, 225, 190}},
    {Pen::Highlighter, "Highlighter", "Main_Button_highlighter2.png", 261, "Highlighter_Color_{}.png", roundBrush,
     roundBrush, pencilBrush, Rim::Main, true, std::nullopt},
    {Pen::Chalk, "Chalk", "Main_Button_CHalk3.png", 370, "Chalk_Color_{}.png", chalkBrush, pencilBrush, chalkBrush,
     Rim::None, false, std::nullopt},
    {Pen::TwoColour, "Two Color", "Main_Button_two_colour_pen4.png", 479, "TwoColor_Color_{}.png", pencilBrush,
     roundBrush, pencilBrush, Rim::Paired, false, std::nullopt},
    {Pen::Rainbow, "Multi Color", "Main_Button_RainbowPen5.png", 580, {}, {}, {}, {}, Rim::None, false, std::nullopt},
};

const PenLooks& looksOf(Pen pen)
{
    return pens[static_cast<std::size_t>(pen)];
}

void load(ImageNode& brush, std::string_view picture, Color tint)
{
    brush.setPicture(picture);
    brush.setTint(tint);
}

} // namespace

void Design_Portrait::Create_PaintView()
{
    constexpr float dismissSeconds = 0.5f;
    paintPanel = add<Popup>(
        5, mainMenu, pens[0].title, [this](auto&) { Paint_Close_Method(); }, dismissSeconds);
    Label* title = paintPanel->title;
    wrapText(title, 150);
    if (LanguageID != englishId) {
        title->setBox({150, 100});
        title->setFontSize(30);
        title->setY(title->y() - 10);
    }
    addSlider();
    addPenPages();

    PaintView_HideAll();
    penPages.front().tab->run(forever(pressBounce(0.95f, 0.1f)));
    penPages.front().group->setVisible(true);
    Button_Animation(selectedColour);
}

void Design_Portrait::addSlider()
{
    paintPanel->addImage("opacity-panel.png", {381, 199});
    brushPreview = paintPanel->addImage(roundBrush, {597, 200});
    brushPreview->setScale(brushSize);
    knob = paintPanel->addImage("opacity_button.png", {227, 200});
    knob->setScale(1.4f);
}

void Design_Portrait::addPenPages()
{
    paintPanel->addImage("Paint_ColorpanalBack.png", {385, 837});
    auto* tabs = paintPanel->add<ButtonGroup>(0, Point{0, 0});
    for (const PenLooks& looks : pens) {
        const Pen which = looks.pen;
        PenPage page{tabs->addButton(looks.tab, {looks.tabX, 832}, [this, which](auto&) { Main_Button_Method(which); }),
                     paintPanel->add<ButtonGroup>(0, Point{0, 0}),
                     {}};
        if (which == Pen::Rainbow) {
            page.group->addButton("RainbowPen_pen.png", canvasCentre,
                                  [this](ImageButton& sender) { Rainbow_Color_Menu_Method(sender); });
        } else {
            for (int colour = 1; colour <= colourCount; ++colour) {
                page.colours.push_back(page.group->addButton(named(looks.colourButton, colour), gridPlace(colour, 671),
                                                             [=, this](auto&) { pickColour(which, colour); }));
            }
        }
        penPages.push_back(std::move(page));
    }
}

void Design_Portrait::PaintView_HideAll()
{
    for (const PenPage& page : penPages) {
        page.tab->stopActions();
        page.tab->setScale(1);
        page.group->setVisible(false);
    }
}

/// A tab changes the pen and its first dab, but the line keeps its colours until one is picked.
void Design_Portrait::Main_Button_Method(Pen chosen)
{
    const PenLooks& looks = looksOf(chosen);
    const PenPage& page = penPages[static_cast<std::size_t>(chosen)];
    const PaletteEntry& colours = palette[selectedColour];

    PaintView_HideAll();
    TapSound();
    page.group->setVisible(true);
    page.tab->run(forever(scaleTo(1.1f, 0.1f), scaleTo(1.2f, 0.1f)));
    paintPanel->title->setText(VynMultiLanguageString(looks.title));
    penIcon->showPen(chosen, colours);
    if (chosen != Pen::Rainbow)
        load(narrowBrush, looks.narrowBrush, colours.main);
    if (chosen == Pen::TwoColour)
        wideBrush.setTint(colours.paired);
    pen = chosen;
    tintPreview();
    Button_Animation(selectedColour);
}

void Design_Portrait::Button_Animation(int colour)
{
    for (const PenPage& page : penPages) {
        if (!page.colours.empty())
            markChoice(page.colours, colour);
    }
    selectedColour = colour;
}

/// The colour buttons of all four grids (`Pencil_Color_Menu_Method`,
/// `Highlighter_Color_Menu_Method`, `Chalk_Color_Menu_Method` and `TwoColor_Color_Menu_Method`: one pick, read from the
/// pen's row.
void Design_Portrait::pickColour(Pen chosen, int colour)
{
    paintPanel->unlockHomeAndDone();
    if (!paintPanel->isAtRest())
        return;
    playEffect("Tap button.mp3");
    penIcon->showPen(chosen, palette[colour]);

    const PenLooks& looks = looksOf(chosen);
    wideBrush.setPicture(looks.pickedWideBrush);
    if (looks.rim != Rim::None) {
        rimColour = colour;
        wideBrush.setTint(looks.rim == Rim::Main ? palette[colour].main : palette[colour].paired);
    }
    strokeColour = looks.isLineWhite ? whiteEntry : colour;
    load(narrowBrush, looks.pickedNarrowBrush, palette[strokeColour].main);
    if (looks.wood)
        penIcon->setWood(*looks.wood);

    paintPanel->closeAfterChoice();
    pen = chosen;
    Button_Animation(colour);
}

void Design_Portrait::Rainbow_Color_Menu_Method(ImageButton& sender)
{
    playEffect("Tap button.mp3");
    sender.run(pressBounce(0.9f, 0.15f));
    paintPanel->unlockHomeAndDone();
    if (paintPanel->isAtRest())
        paintPanel->closeAfterChoice();
    pen = Pen::Rainbow;
    tintPreview();
}

void Design_Portrait::Paint_Close_Method()
{
    paintPanel->unlockHomeAndDone();
    if (!paintPanel->isAtRest())
        return;
    TapSound();
    paintPanel->dismiss();
}

/// The dab in the slider's well shows the colour that a line would take now: the highlighter's is its rim's.
void Design_Portrait::tintPreview()
{
    if (pen == Pen::Rainbow)
        brushPreview->setTint(rainbowColour);
    else if (pen == Pen::Highlighter)
        brushPreview->setTint(palette[rimColour].main);
    else
        brushPreview->setTint(palette[strokeColour].main);
}

void Design_Portrait::slideKnob(float x)
{
    constexpr float leftEnd = 225;
    constexpr float rightEnd = 530;
    constexpr float fatBrushesFrom = 450;
    if (x <= leftEnd || x >= rightEnd)
        return;
    knob->setX(x);
    brushSize = x / 610 + (x > fatBrushesFrom ? 0.3f : 0);
    brushPreview->setScale(brushSize);
}

} // namespace sunny
