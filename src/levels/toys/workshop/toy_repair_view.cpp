/*
 * Walks a child through the repair of one toy. A touch takes the current panel item, a drop on its
 * target puts it to work, and nextStep moves on to the next item, then to the glue if the toy
 * needs it, and at last to a fresh screen. `step` says which item is in use, and `whereabouts`
 * decides which touches count, so a thing in the hand, at work or gliding back can't be taken.
 * Pieces are taken and dropped by the methods here, while other jobs go to the tool methods.
 */
#include "levels/toys/workshop/toy_repair_view.h"

namespace sunny {
namespace {

/// A fourth item takes the first slot, once the other three are done.
constexpr std::size_t slotCount = 3;

Point slot(std::size_t item)
{
    // The remainder wraps the row: items 0, 1 and 2 sit at x 213, 388 and 563, and item 3 is back
    // at 213.
    return {213 + 175 * (item % slotCount), 176};
}

} // namespace

Toy_Repair_View::Toy_Repair_View() : WorkshopView("Toy_Repair_View", "TWD : BathView", 80)
{
    ImageNode* background = addImage("Toy_Repair_View_Bg_1.png", canvasCentre);
    addKid();
    addImage("Toy_Repair_View_Table.png", {389, 229});
    // The toy comes to rest 1 s after its action starts (0.5 s wait, 0.5 s slide). The 1.1 s wait
    // in addBlemish counts on this, so change them together.
    toyBody = addImage(usePicture(1), toy.position - Point{1000, 0});
    toyBody->run(chain(wait(0.5f), backOut(moveTo(toy.position, 0.5f))));
    addPanel();
    addTools();
    dirt = addBlemish(toy.dirt);
    dent = addBlemish(toy.dent);

    pointAt(slot(0), -30, 1);
    applyTallLayout(background);
    listen();
}

void Toy_Repair_View::addKid()
{
    constexpr Point spot{252, 564};
    const int kid = randomInt(1, 2);
    addImage(named("Toy_Repair_View_Kid_{}.png", kid), spot);
    addImage(named("Toy_Repair_View_Kid_{}_eye.png", kid), spot)->run(forever(hide(), wait(0.7f), show(), wait(0.4f)));
}

void Toy_Repair_View::addPanel()
{
    addImage("Toy_Making_Panel.png", {385, 178}, 2);
    for (std::size_t i = 0; i < toy.repairs.size(); ++i) {
        panelItems.push_back(addImage(panelPicture(i), slot(i), 2));
        panelItems[i]->setVisible(i < slotCount);
        // Look 1 is the toy's body, so item 0 uses look 2. One picture is added per item to keep
        // both lists indexed by `step`; it stays transparent until the item is used.
        usePictures.push_back(addImage(usePicture(static_cast<int>(i) + 2), toy.repairs[i].target));
        usePictures[i]->setOpacity(0);
    }
}

ImageNode* Toy_Repair_View::addBlemish(const std::optional<Blemish>& blemish)
{
    // `dirt` or `dent` is null for a toy without that blemish.
    if (!blemish)
        return nullptr;
    ImageNode* overlay = addImage(usePicture(blemish->look), blemish->position, 5);
    overlay->setScale(0);
    overlay->run(chain(wait(1.1f), scaleTo(1, 0))); // once the toy has slid in
    return overlay;
}

std::string Toy_Repair_View::usePicture(int look) const
{
    return named("TRV_toy_{}_use_{}.png", toyNumber, look);
}

std::string Toy_Repair_View::panelPicture(std::size_t item) const
{
    return named("TRV_toy_{}_{}.png", toyNumber, item + 1);
}

void Toy_Repair_View::onTouchesBegan(Point touch)
{
    // The whereabouts test must come first: for the glue, nextStep sets Waiting and `step` is one
    // past the end of panelItems.
    if (whereabouts == Whereabouts::InPanel && panelItems[step]->contains(touch))
        job() == Job::Piece ? takePiece() : bringOutTool();
    else if (whereabouts == Whereabouts::Waiting && tool()->contains(touch))
        takeTool();
}

void Toy_Repair_View::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    drag.follow(touch);
    contactDot->setPosition(touch);
    if (job() == Job::Scrub)
        scrubAt(touch);
}

void Toy_Repair_View::onTouchesEnded(Point /*touch*/)
{
    // Effects are stopped before the drop is handled, or the sound that putToWork starts would be
    // cut off at once.
    stopShower();
    stopAllEffects();
    if (drag.isHolding())
        job() == Job::Piece ? dropPiece() : dropTool();
}

void Toy_Repair_View::takePiece()
{
    ImageNode* piece = panelItems[step];
    ImageNode* target = usePictures[step];
    const int heldLook = toy.repairs[step].heldLook;

    whereabouts = Whereabouts::Busy;
    pickUp(piece, slot(step));
    piece->setDrawOrder(heldToolZ);
    // A heldLook of 0 means the piece looks the same in the hand as on the toy. pieceFitted copies
    // the picture chosen here onto the target.
    piece->setPicture(heldLook != 0 ? usePicture(heldLook) : target->pictureName());
    target->setOpacity(faint);
    pointAt(target->position());
}

void Toy_Repair_View::dropPiece()
{
    ImageNode* piece = panelItems[step];
    const ImageNode* target = usePictures[step];
    piece->setDrawOrder(2);
    if (piece->overlaps(target)) {
        // `step` moves on only in pieceFitted, after the glide, so the index still means this
        // piece there. Until then whereabouts stays Busy.
        putToWork()->run(chain(moveTo(target->position(), 0.3f), hide(), call(this, &Toy_Repair_View::pieceFitted)));
        return;
    }
    // After a miss the panel picture returns at once, but the piece can be taken again only when
    // its glide ends. The target stays faint as a guide.
    piece->setPicture(panelPicture(step));
    sendBack(moveTo(slot(step), 0.3f), Whereabouts::InPanel);
    pointAt(slot(step));
}

void Toy_Repair_View::pieceFitted()
{
    ImageNode* fitted = usePictures[step];
    fitted->setPicture(panelItems[step]->pictureName());
    fitted->setOpacity(255);
    particles->burstAt(fitted->position());
    nextStep();
}

void Toy_Repair_View::sendBack(Action move, Whereabouts then)
{
    drag.release()->run(chain(std::move(move), call([this, then] { whereabouts = then; })));
}

void Toy_Repair_View::nextStep()
{
    if (++step < panelItems.size()) {
        whereabouts = Whereabouts::InPanel;
        // The fourth item shares slot 0 with the first, so the finished ones must be hidden as it
        // appears.
        if (step == slotCount) {
            for (ImageNode* item : panelItems)
                item->setVisible(item == panelItems[step]);
        }
        pointAt(slot(step));
    } else if (toy.glue) {
        whereabouts = Whereabouts::Waiting;
        glueTube->run(backOut(moveTo(glueSpot, 0.5f)));
        pointAtTool();
    } else {
        finishToy();
    }
}

void Toy_Repair_View::finishToy()
{
    // A tool works on while the screen fades, but a toy that the child has left counts as unfinished.
    if (scenes().isChanging())
        return;
    whichtoy = toyNumber + 1;
    after(1, &Toy_Repair_View::redirectToHome);
}

void Toy_Repair_View::redirectToHome()
{
    // The new screen is of this same class and picks its toy by the `whichtoy` that finishToy has
    // just raised.
    scenes().replace(createScene<Toy_Repair_View>, plainFade(0.5f));
}

} // namespace sunny
