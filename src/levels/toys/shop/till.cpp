/*
 * Runs the payment as a drag of a single loose copy of a note, while the notes on the counter stay
 * put. After open, each touch goes through pickUpNote, carryNote and dropNote, with `held` naming
 * the note being copied. A note that reaches its compartment goes to accept, which lowers
 * `amountDue` and reports the end at 0.
 */
#include "levels/toys/shop/till.h"

#include "levels/common/pick_up.h"
#include "platform/action/actions.h"
#include "platform/audio/audio_player.h"
#include "platform/text.h"

#include <utility>

namespace sunny {
namespace {

struct Denomination {
    int value;
    Point counter;
    Point compartment;
};

constexpr Denomination denominations[] = {
    {1, {700, 695}, {426, 264}},  {5, {580, 695}, {314, 264}},  {10, {460, 695}, {101, 400}},
    {20, {340, 695}, {289, 400}}, {50, {220, 695}, {457, 400}}, {100, {100, 695}, {641, 400}},
};

enum DrawOrder { OnCounter = 5, InHand = 40 };

} // namespace

Till::Till(HintAnimation* hints, std::function<void()> whenPaid) : hints(hints), whenPaid(std::move(whenPaid))
{
    setScale(0);
    addImage("ToyShopView_Payment_Bg.png", canvasCentre);
    looseNote = add<ImageNode>(InHand);
    drawer = addImage("ToyShopView_Payment_Desk_Bot.png", {384, 747});
    for (const auto& [value, counter, compartment] : denominations) {
        const std::string picture = named("ToyShopView_Money_{}.png", value);
        notes.push_back({value, addImage(picture, counter, OnCounter), addImage(picture, compartment)});
        notes.back().inDrawer->setVisible(false);
    }
    ImageNode* desk = addImage("ToyShopView_Payment_Desk.png", canvasCentre);
    // Puts the desk's top edge at the top of the canvas, whatever the picture's height.
    desk->setY(canvasSize.height - desk->height() / 2);
    display = add<Label>(0, "", shopFont, 50);
    display->setPosition({404, 850});
}

void Till::open(int total)
{
    opened = true;
    amountDue = total;
    showAmountDue();
    run(scaleTo(1, 0.5f));
    drawer->run(chain(later(0.5f, [] { playEffect("CashCounterOpenSound.mp3"); }), moveTo({384, 437}, 0.5f)));
    // Shows the note of 1, which is accepted as long as anything is due.
    hints->OneWayHintAnimation(2, denominations[0].counter, denominations[0].compartment);
}

void Till::pickUpNote(Point touch)
{
    // The one copy is still gliding from the last note, so another cannot be taken yet.
    if (looseNote->isBusy())
        return;
    for (const Note& note : notes) {
        if (!note.onCounter->contains(touch))
            continue;
        playEffect(pickUpSound);
        looseNote->setPicture(note.onCounter->pictureName());
        looseNote->setPosition(note.onCounter->position());
        // Points into `notes`, which must not grow after the constructor.
        held = &note;
    }
}

void Till::carryNote(Point touch)
{
    if (!held)
        return;
    looseNote->setPosition(touch);
    // With 60 due, a 50 is taken and leaves 10; a 20 is then refused, and a 10 ends at exactly 0.
    // Clearing `held` first keeps dropNote from sending the accepted copy back.
    if (looseNote->contains(held->inDrawer->position()) && held->value <= amountDue)
        accept(*std::exchange(held, nullptr));
}

void Till::dropNote()
{
    if (const Note* note = std::exchange(held, nullptr))
        looseNote->run(chain(moveTo(note->onCounter->position(), 0.5f), place(offStage)));
}

void Till::accept(const Note& note)
{
    hints->HideHint();
    playEffect("CashSound.mp3");
    // The note in the drawer appears before the copy leaves, so there is no gap between them.
    looseNote->run(chain(moveTo(note.inDrawer->position(), 0.5f), call([&note] { note.inDrawer->setVisible(true); }),
                         place(offStage)));
    amountDue -= note.value;
    showAmountDue();
    if (amountDue == 0)
        whenPaid();
}

void Till::showAmountDue()
{
    display->setText(amountDue > 0 ? named("TOTAL PAY : {}", amountDue) : "PAYMENT DONE!!");
}

} // namespace sunny
