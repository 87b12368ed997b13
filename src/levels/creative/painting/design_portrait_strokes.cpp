// What a finger does on the page. The buttons step aside while it draws.
#include "levels/creative/painting/design_portrait.h"

namespace sunny {
namespace {

/// How much larger a rim's dabs are scaled than a core's.
constexpr float rimExtra = 0.4f;

} // namespace

// These settings shape only the print where a finger lands. The dabs of a moving finger are made
// by `sweep`, which takes its looks from `Dabs`.
void Design_Portrait::prepareBrushes()
{
    wideBrush.setOpacity(50);
    wideBrush.setBlend(Blend::Screen);
    narrowBrush.setBlend(Blend::Screen);
    eraserBrush.setBlend(Blend::Erase);
}

void Design_Portrait::onTouchesBegan(Point touch)
{
    // Noted before any early return, because the first move draws its line from here.
    previousPoint = touch;
    if (ispaintcomplete)
        return;
    if (isPanelShown())
        draggingKnob = paintPanel->isVisible() && knob->contains(touch - Point{0, 10});
    else if (tool == Tool::Sticker)
        stampSticker(touch);
    else
        beginStroke(touch);
}

void Design_Portrait::onTouchesMoved(Point touch)
{
    if (tool == Tool::Sticker || ispaintcomplete)
        return;
    if (draggingKnob)
        slideKnob(touch.x);
    else if (!isPanelShown())
        continueStroke(previousPoint, touch);
    // Follows the finger under an open panel too, so that a later line does not start from an old
    // point.
    previousPoint = touch;
}

// Brings back what `beginStroke` and `continueStroke` hid, whatever the tool was.
void Design_Portrait::onTouchesEnded(Point /*touch*/)
{
    draggingKnob = false;
    settingPanel->setVisible(true);
    mainMenu->setVisible(true);
    strokeSound->reset();
}

void Design_Portrait::beginStroke(Point touch)
{
    settingPanel->setVisible(false);
    if (tool == Tool::Eraser) {
        // A rim lies on the lower canvas and its core on the upper, so the eraser has to clear
        // both.
        artwork->lower->press(eraserBrush, touch, brushSize);
        artwork->upper->press(eraserBrush, touch, brushSize);
        return;
    }
    // At the starting brush size of 0.36 the rim is pressed at a scale of 0.76, and so shows
    // around the core.
    if (hasRim())
        artwork->lower->press(wideBrush, touch, brushSize + rimExtra);
    artwork->upper->press(narrowBrush, touch, brushSize);
}

void Design_Portrait::continueStroke(Point from, Point to)
{
    mainMenu->setVisible(false);
    playStrokeSound();
    // Also keeps equal points away from `sweep`, which divides by their distance.
    if (distance(from, to) <= 1)
        return;

    if (tool == Tool::Eraser) {
        artwork->lower->sweep(from, to, {.scale = brushSize + rimExtra, .blend = Blend::Erase});
        artwork->upper->sweep(from, to, {.scale = brushSize, .blend = Blend::Erase});
        return;
    }
    if (hasRim()) {
        const auto [main, paired] = palette[rimColour];
        artwork->lower->sweep(from, to, {.scale = brushSize + rimExtra, .tint = pen == Pen::TwoColour ? paired : main});
    }
    const Color core = pen == Pen::Rainbow ? rainbowStep() : palette[strokeColour].main;
    artwork->upper->sweep(from, to, {.scale = brushSize, .tint = core, .patchy = pen == Pen::Chalk});
}

void Design_Portrait::playStrokeSound()
{
    if (tool == Tool::Eraser)
        strokeSound->play("eraser.mp3", 0.7f);
    else if (hasRim())
        strokeSound->play("Draw 1.mp3", 1.35f);
    else if (pen)
        strokeSound->play("Draw 2.mp3", 0.55f);
}

// Moves come faster than the colour should change, so a new colour is held for 0.2 seconds, until
// `reset_color` opens the lock. Sweeps within that time share it.
Color Design_Portrait::rainbowStep()
{
    if (!rainbowLocked) {
        rainbowLocked = true;
        after(0.2f, &Design_Portrait::reset_color);
        rainbowColour = nextRainbowColour(rainbowColour, randomInt(1, 6));
    }
    return rainbowColour;
}

} // namespace sunny
