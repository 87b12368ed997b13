/*
 * Runs the shop: toys on three pages of shelves are dragged into a basket and paid for at the
 * till. buy records each toy in `WhichToyNo` and `ToyItemCount`, which the playroom reads later,
 * and adds its price to the total that openTill passes on. Once the till is open, it gets all
 * touches, and its callback leads to the playroom. An action running on `background` serves as the
 * lock: while it is busy, no new touch is taken up.
 */
#include "levels/toys/shop/toy_shop_view.h"

#include "levels/toys/shop/arrange_toys_view.h"
#include "levels/toys/shop/shop_toys.h"
#include "levels/toys/shop/till.h"

#include <algorithm>

namespace sunny {
namespace {

constexpr int pages = 3;
constexpr int lowestPrice = 10;
constexpr int highestPrice = 30;
constexpr int lit = 255;
constexpr int dimmed = 150;
constexpr Point basketPlace{384, 195};

enum DrawOrder { PutBack = 1, InBasket = 5, BasketFront = 10, InHand = 20, Checkout = 30 };

/// Where each toy lies in the basket, in the order bought: five at the back, four before them and three in front.
/// A row further back stands higher, and each toy between two behind it, so that every toy shows.
struct BasketPlace {
    Point position;
    int row; ///< 0 at the back
};
constexpr float inBasketScale = 0.5f;
// clang-format off
constexpr std::array<BasketPlace, shelfPlaces> basketPlaces{{
    {{384, 250}, 0}, {{320, 250}, 0}, {{448, 250}, 0}, {{256, 250}, 0}, {{512, 250}, 0},
    {{352, 225}, 1}, {{416, 225}, 1}, {{288, 225}, 1}, {{480, 225}, 1},
    {{384, 200}, 2}, {{320, 200}, 2}, {{448, 200}, 2}}};
// clang-format on

ImageNode* addPriceTag(ImageNode* toy, int price)
{
    ImageNode* tag = toy->addImage("TSV_PriceTag.png", {toy->width(), toy->height() / 2});
    auto* label = tag->add<Label>(0, named("${}", price), shopFont, 30);
    label->setTint(black);
    label->setPosition({61, 29});
    label->setRotation(-25);
    return tag;
}

} // namespace

ToyShopView::ToyShopView() : LevelView("ToyShopView")
{
    announce("TWD : ToyShow");
    storeRectAds();
    addKit();
    // The count is global and outlives this view, so a new visit has to empty the basket itself.
    ToyItemCount = 0;

    background = addImage("ToyShopView_Bg.png", canvasCentre);
    addImage("TSV_CupBoard.png", {370, 562});
    nextButton = addImage("TSV_NextPrev.png", {730, 562});
    previousButton = addImage("TSV_NextPrev.png", {38, 562});
    previousButton->setFlippedX(true);
    checkoutButton = addImage("Toyshop_CheckOut.png", {125, 165});
    checkoutButton->setScale(0);
    stockShelves();
    backBasket = addImage("ToyShopView_Basket_1.png", basketPlace);
    frontBasket = addImage("ToyShopView_Basket_2.png", basketPlace, BasketFront);
    till = add<Till>(Checkout, hintLayer, [this] { goHomeWithToys(); });
    dimPageButtons();

    hintLayer->OneWayHintAnimation(1, shelfPlace(0), basketPlace);
    squashPanelOnly();
    listen();
}

void ToyShopView::stockShelves()
{
    // All 36 toys exist from the start, with the pages stacked on the same twelve places. Index 14
    // becomes toy 15, on page 2 at place 2.
    for (int index = 0; index < pages * shelfPlaces; ++index) {
        Toy toy{.image = addImage(toyPicture(index + 1), shelfPlace(index % shelfPlaces)),
                .number = index + 1,
                .page = index / shelfPlaces + 1,
                .price = randomInt(lowestPrice, highestPrice)};
        toy.tag = addPriceTag(toy.image, toy.price);
        // Toys of other pages stay at scale 0 until CheckPage grows them.
        if (toy.page != page)
            toy.image->setScale(0);
        toys.push_back(toy);
    }
}

void ToyShopView::onTouchesBegan(Point touch)
{
    if (background->isBusy())
        return;
    // The order matters: an open till comes before everything else, and the buttons come before
    // the toys.
    if (till->isOpen())
        till->pickUpNote(touch);
    else if (pressPageButton(nextButton, 1, touch) || pressPageButton(previousButton, -1, touch))
        CheckPage();
    else if (checkoutButton->contains(touch))
        openTill();
    else
        pickUpToy(touch);
}

void ToyShopView::onTouchesMoved(Point touch)
{
    if (till->isOpen())
        till->carryNote(touch);
    else
        drag.follow(touch);
}

void ToyShopView::onTouchesEnded(Point /*touch*/)
{
    if (till->isOpen())
        till->dropNote();
    else if (drag.isHolding())
        dropToy();
}

// Changes only `page`; the caller must then run CheckPage to show it. On page 1, the step -1 would
// give 0 and is refused.
bool ToyShopView::pressPageButton(ImageNode* button, int step, Point touch)
{
    const int wanted = page + step;
    if (!button->contains(touch) || button->isBusy() || wanted < 1 || wanted > pages)
        return false;
    // Keeps the button busy for a second, longer than the half second a page takes to turn.
    button->run(wait(1));
    page = wanted;
    return true;
}

void ToyShopView::CheckPage()
{
    for (const Toy& toy : toys) {
        // Bought toys lie in the basket and must keep their size whichever page is shown.
        if (toy.bought)
            continue;
        // A toy still waiting to grow from the turn before would show up on the wrong page.
        toy.image->stopActions();
        // Toys of the new page are usually at 0 already; their first quarter second lets the old
        // page shrink away before they grow.
        toy.image->run(toy.page == page ? chain(scaleTo(0, 0.25f), scaleTo(1, 0.25f)) : scaleTo(0, 0.25f));
    }
    dimPageButtons();
}

void ToyShopView::dimPageButtons()
{
    nextButton->setOpacity(page < pages ? lit : dimmed);
    previousButton->setOpacity(page > 1 ? lit : dimmed);
}

void ToyShopView::pickUpToy(Point touch)
{
    // The qualifier is needed, as this method hides the shared function of the same name.
    sunny::pickUpToy(drag, toys, touch, InHand, [](const Toy& toy) { return !toy.bought; });
}

void ToyShopView::dropToy()
{
    if (drag.held()->overlaps(backBasket) && ToyItemCount < shelfPlaces) {
        buy(*std::ranges::find(toys, drag.release(), &Toy::image));
        return;
    }
    // Holds off new touches while the toy glides back to its shelf.
    lockTouches(0.5f);
    drag.held()->setDrawOrder(PutBack);
    drag.glideHome();
}

void ToyShopView::buy(Toy& toy)
{
    hintLayer->HideHint();
    playEffect("TV_Move.mp3");
    toy.bought = true;
    // The count before this purchase is the index of the place: the third toy finds 2 and lies at
    // {448, 250}. dropToy has made sure that it is below twelve.
    const BasketPlace& place = basketPlaces.at(static_cast<std::size_t>(ToyItemCount));
    // Rows 0 to 2 give 5 to 7, nearer rows in front, and all behind the basket's front at 10.
    toy.image->setDrawOrder(InBasket + place.row);
    toy.image->run(together(moveTo(place.position, 0.5f), scaleTo(inBasketScale, 0.5f)));
    toy.tag->run(chain(wait(0.5f), hide())); // counted in the total, in the basket it would only hide other toys

    basketTotal += toy.price;
    // Entries count from 1, so the count is raised first and the third toy goes into entry 3.
    WhichToyNo.at(++ToyItemCount) = toy.number;

    // The first purchase brings the button up from scale 0. The pulse never ends, so later
    // purchases find it busy and leave it alone.
    if (!checkoutButton->isBusy())
        checkoutButton->run(forever(scaleTo(0.9f, 1), scaleTo(1, 1)));
    if (ToyItemCount == shelfPlaces)
        carryBasketAway();
}

void ToyShopView::carryBasketAway()
{
    // One full canvas width, so that the basket and its toys leave together and keep their
    // arrangement.
    const Action leave = moveBy({canvasSize.width, 0}, 1);
    backBasket->run(leave);
    frontBasket->run(leave);
    for (const Toy& toy : toys) {
        if (toy.bought)
            toy.image->run(leave);
    }
    lockTouches(2);
}

void ToyShopView::openTill()
{
    // From here on the touches go to the till, so a toy still in hand would not be dropped by
    // dropToy.
    drag.glideHome();
    till->open(basketTotal);
}

void ToyShopView::goHomeWithToys()
{
    // Also keeps `background` busy, so that no touch begins anything in the two seconds before the
    // change.
    background->run(later(2, [] { scenes().replace(createScene<ArrangeToysView>, plainFade(0.5f)); }));
}

void ToyShopView::lockTouches(float seconds)
{
    background->run(wait(seconds));
}

} // namespace sunny
