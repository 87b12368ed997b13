/*
 * Shows the same bedroom with a row of buttons, where a touch on button `kind` moves the piece of
 * furniture at that index on to its next design.
 */
#include "levels/housework/room/room_decoration_view.h"

namespace sunny {

using namespace bedroom;

RoomDecorationView::RoomDecorationView() : LevelView("RoomDecorationView")
{
    announce("TWD : RoomDecorationView");
    storeRectAds();
    addKit();

    ImageNode* room = addImage(bedroom::background, canvasCentre);
    for (Kind kind : {Bed, Cupboard, DoorMat, Mirror, Lamp, Shelf, TableChair, TableItem}) {
        pieces[kind] = furniture[kind].addTo(this);
        currentDesign[kind] = furniture[kind].startDesign;
    }
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        designThumbs[kind] = addImage(named("RD_DecorateBtnThumb_{}.png", kind + 1), {-200, 145});
        // The buttons slide in from the left to stops 90 apart: kind 0 at 70, kind 2 at 250.
        designThumbs[kind]->run(backOut(moveTo({70 + 90 * kind, 145}, 1)));
    }

    applyTallLayout(room);
    listen();
}

void RoomDecorationView::onTouchesBegan(Point touch)
{
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        ImageNode* thumb = designThumbs[kind];
        if (thumb->contains(touch) && !thumb->isBusy()) {
            // While this runs the button is busy and ignores touches, so the wait spaces out the
            // changes.
            thumb->run(chain(pressBounce(0.9f, 0.3f), wait(0.4f)));
            showNextDesign(kind);
        }
    }
}

void RoomDecorationView::showNextDesign(std::size_t kind)
{
    // Designs count from 1 and wrap around: of three, 1 becomes 2, 2 becomes 3 and 3 becomes 1.
    currentDesign[kind] = currentDesign[kind] % furniture[kind].designCount + 1;
    pieces[kind]->setPicture(named(furniture[kind].pattern, currentDesign[kind]));
    particles->ResetParticle(false, pieces[kind]->position(), 0);
}

} // namespace sunny
