/*
 * Lets the child drag things about and packs those that belong in the bag. A touch hands one thing
 * to `drag`; moving it over the bag's mouth packs it, and letting go anywhere else flies it home.
 * Both ways go through fly and landing, which set and clear `flying` to hold off the next pick-up.
 */
#include "levels/toys/shop/bag_pack_view.h"

#include <algorithm>

namespace sunny {
namespace {

struct Homes {
    Point item;
    Point toy;
};

constexpr Homes homes[] = {
    {{471, 676}, {378, 812}}, {{672, 676}, {344, 678}}, {{554, 462}, {680, 467}},
    {{387, 332}, {681, 825}}, {{568, 569}, {347, 564}}, {{467, 568}, {568, 670}},
    {{440, 438}, {524, 811}}, {{532, 344}, {351, 452}}, {{665, 569}, {671, 340}},
};

constexpr Point bagPlace{143, 308};
constexpr Point aboveBag{bagPlace.x, 508};
// Centred on the bag: 27 + 232 / 2 = 143, the x of `bagPlace`.
constexpr Rect bagMouth{27, 232, 232, 140};

enum DrawOrder { PutBack = 1, ToyAtRest = 6, BagBack = 10, InBag = 15, BagFront = 20, InHand = 21 };

} // namespace

BagPackView::BagPackView() : LevelView("BagPackView")
{
    announce("TWD : BagPack");
    storeRectAds();
    addKit();

    ImageNode* background = addImage("BagPackView_Bg.png", canvasCentre);
    addImage("BPV_Bag_1.png", bagPlace, BagBack);
    addImage("BPV_Bag_2.png", bagPlace, BagFront);
    for (int number = 1; const auto& [item, toy] : homes) {
        things.push_back({addImage(named("BPV_Bag_Items_{}.png", number), item), item, Kind::ToPack});
        things.push_back({addImage(named("BPV_Toys_{}.png", number), toy, ToyAtRest), toy, Kind::Toy});
        ++number;
    }

    hintLayer->OneWayHintAnimation(1, homes[0].item, bagPlace);
    applyTallLayout(background);
    listen();
}

void BagPackView::onTouchesBegan(Point touch)
{
    const auto thing = std::ranges::find_if(
        things, [&](const Thing& each) { return each.kind != Kind::Packed && each.image->contains(touch); });
    if (flying || drag.isHolding() || thing == things.end())
        return;
    playEffect("toolPickup.mp3");
    thing->image->setDrawOrder(InHand);
    drag.pickUp(thing->image, thing->home);
}

void BagPackView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    drag.follow(touch);
    // `things` does not grow after the constructor, so the reference stays good while pack changes
    // the entry.
    Thing& thing = *std::ranges::find(things, drag.held(), &Thing::image);
    if (thing.kind == Kind::ToPack && thing.image->boundingBox().intersects(bagMouth)) {
        drag.release();
        pack(thing);
    }
}

void BagPackView::onTouchesEnded(Point /*touch*/)
{
    // Read before the release ends the hold. If the thing was packed on the way, release gives
    // null and nothing flies.
    const Point home = drag.home();
    if (ImageNode* image = drag.release())
        fly(image, chain(moveTo(home, 0.5f), landing(PutBack)));
}

void BagPackView::pack(Thing& thing)
{
    hintLayer->HideHint();
    playEffect("TV_Move.mp3");
    thing.kind = Kind::Packed;
    // Above the bag the thing drops to a draw order between the bag's back and front, then sinks
    // in between them. Touches are free again from that point, not from the bottom.
    fly(thing.image, chain(moveTo(aboveBag, 0.5f), landing(InBag), moveTo(bagPlace, 0.5f)));
    if (std::ranges::count(things, Kind::ToPack, &Thing::kind) == 0)
        particles->ResetParticle(true, canvasCentre, 0.5f);
}

void BagPackView::fly(ImageNode* image, Action flight)
{
    flying = true;
    image->run(flight);
}

Action BagPackView::landing(int drawOrder)
{
    return callOnNode([this, drawOrder](Node& image) {
        image.setDrawOrder(drawOrder);
        flying = false;
    });
}

} // namespace sunny
