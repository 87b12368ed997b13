#include "levels/toys/shop/arrange_toys_view.h"

#include "levels/toys/shop/bag_pack_view.h"
#include "levels/toys/shop/shop_toys.h"

#include <algorithm>

namespace sunny {
namespace {

constexpr Point boxPlace{384, 185};
/// The toys are drawn for the shop, which is not squashed. Narrowing them as much keeps a ball round here too.
constexpr float toyNarrowing = 0.8f;

enum DrawOrder { BoxBack = 5, AtRest = 6, BoxFront = 10, InHand = 12 };

} // namespace

ArrangeToysView::ArrangeToysView() : LevelView("ArrangeToysView")
{
    announce("TWD : ArrangeToys");
    storeRectAds();
    addKit();

    background = addImage("ArrangeToysView_Bg.png", canvasCentre);
    addImage("ATV_ToyBox_1.png", boxPlace, BoxFront);
    addImage("ATV_ToyBox_2.png", boxPlace, BoxBack);
    unpackPurchases();
    shuffleSilhouettes();

    if (!inBox.empty())
        hintLayer->OneWayHintAnimation(1, inBox.front().image->position(), inBox.front().silhouette->position());
    applyTallLayout(background);
    listen();
}

void ArrangeToysView::unpackPurchases()
{
    for (int purchase = 1; purchase <= ToyItemCount; ++purchase) {
        const std::string picture = toyPicture(WhichToyNo.at(purchase));
        ImageNode* silhouette = addImage(picture, shelfPlace(purchase - 1));
        silhouette->setTint(black);
        silhouette->setOpacity(100);
        silhouette->setScaleX(toyNarrowing);
        ImageNode* image = addImage(picture, boxPlace + Point{randomInt(-180, 170) + 40, 40}, AtRest);
        image->setScaleX(toyNarrowing);
        inBox.push_back({image, silhouette});
    }
}

void ArrangeToysView::shuffleSilhouettes()
{
    for (const Toy& toy : inBox) {
        ImageNode* other = randomOf(inBox).silhouette;
        const Point place = other->position();
        other->setPosition(toy.silhouette->position());
        toy.silhouette->setPosition(place);
    }
}

void ArrangeToysView::onTouchesBegan(Point touch)
{
    pickUpToy(drag, inBox, touch, InHand, [](const Toy&) { return true; }); // placed toys have left the box
}

void ArrangeToysView::onTouchesMoved(Point touch)
{
    if (!drag.isHolding())
        return;
    drag.follow(touch);
    const Toy& toy = *std::ranges::find(inBox, drag.held(), &Toy::image);
    if (toy.image->contains(toy.silhouette->position()))
        shelve(toy);
}

void ArrangeToysView::onTouchesEnded(Point /*touch*/)
{
    if (!drag.isHolding())
        return;
    drag.held()->setDrawOrder(AtRest);
    drag.glideHome();
}

void ArrangeToysView::shelve(Toy toy)
{
    drag.release();
    hintLayer->HideHint();
    playEffect("TV_Move.mp3");
    toy.image->setDrawOrder(AtRest);
    toy.image->run(moveTo(toy.silhouette->position(), 0.5f));

    inBox.erase(std::ranges::find(inBox, toy.image, &Toy::image));
    if (inBox.empty())
        background->run(later(2, [] { scenes().replace(createScene<BagPackView>, plainFade(0.5f)); }));
}

} // namespace sunny
