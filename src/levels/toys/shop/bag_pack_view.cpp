#include "levels/toys/shop/bag_pack_view.h"

#include <algorithm>
#include <utility>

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
    if (flying || held || thing == things.end())
        return;
    playEffect("toolPickup.mp3");
    held = &*thing;
    held->image->setDrawOrder(InHand);
}

void BagPackView::onTouchesMoved(Point touch)
{
    if (!held)
        return;
    held->image->setPosition(touch);
    if (held->kind == Kind::ToPack && held->image->boundingBox().intersects(bagMouth))
        pack(*std::exchange(held, nullptr));
}

void BagPackView::onTouchesEnded(Point /*touch*/)
{
    if (const Thing* thing = std::exchange(held, nullptr))
        thing->image->run(flyTo(thing->home, PutBack));
}

void BagPackView::pack(Thing& thing)
{
    hintLayer->HideHint();
    playEffect("TV_Move.mp3");
    thing.kind = Kind::Packed;
    thing.image->run(chain(flyTo(aboveBag, InBag), moveTo(bagPlace, 0.5f)));
    if (std::ranges::count(things, Kind::ToPack, &Thing::kind) == 0)
        particles->ResetParticle(true, canvasCentre, 0.5f);
}

Action BagPackView::flyTo(Point place, int drawOrder)
{
    flying = true;
    return chain(moveTo(place, 0.5f), callOnNode([this, drawOrder](Node& image) {
                     image.setDrawOrder(drawOrder);
                     flying = false;
                 }));
}

} // namespace sunny
