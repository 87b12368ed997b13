#include "levels/toys/shop/arrange_toys_view.h"

#include "levels/toys/shop/bag_pack_view.h"
#include "levels/toys/shop/shop_toys.h"

#include <algorithm>
#include <vector>

namespace sunny {
namespace {

constexpr Point boxPlace{384, 185};
/// The toys are drawn for the shop, which is not squashed. Narrowing them as much keeps a ball round here too.
constexpr float toyNarrowing = 0.8f;
constexpr Point fullSize{toyNarrowing, 1};
constexpr float growSeconds = 0.2f;

/// Where the bought toys lie in the box, and how big.
struct BoxLayout {
    float scale = 1;
    std::vector<int> offsets; ///< from the box's middle, in the order bought
};

/// Each toy lies somewhere between `leftmost` and `rightmost`, which span the box's opening. A few lie at their size,
/// apart; many lie smaller and closer, but no two closer than `gap`, and each later one on the same side of the one
/// before, so that every toy shows beside the one in front of it: more than half of each, even with twelve.
BoxLayout layOutBox(int count)
{
    constexpr int leftmost = -220;
    constexpr int rightmost = 220;
    constexpr float toyWidth = 144; // about, at its size
    BoxLayout box;
    int gap = 0;
    if (count > 1) {
        gap = (rightmost - leftmost) / (count - 1);
        box.scale = std::clamp(2.2f * static_cast<float>(gap) / toyWidth, 0.6f, 1.f);
        gap = std::min(gap, static_cast<int>(toyWidth * box.scale));
    }
    const int slack = rightmost - leftmost - gap * std::max(count - 1, 0);
    for (int i = 0; i < count; ++i)
        box.offsets.push_back(randomInt(0, slack));
    std::ranges::sort(box.offsets);
    for (int i = 0; i < count; ++i)
        box.offsets[static_cast<std::size_t>(i)] += leftmost + gap * i;
    if (randomInt(0, 1) == 1)
        std::ranges::reverse(box.offsets);
    return box;
}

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
    const BoxLayout box = layOutBox(ToyItemCount);
    boxSize = {toyNarrowing * box.scale, box.scale};
    for (int purchase = 1; purchase <= ToyItemCount; ++purchase) {
        const std::string picture = toyPicture(WhichToyNo.at(purchase));
        ImageNode* silhouette = addImage(picture, shelfPlace(purchase - 1));
        silhouette->setTint(black);
        silhouette->setOpacity(100);
        silhouette->setScaleX(toyNarrowing);
        const int offset = box.offsets[static_cast<std::size_t>(purchase - 1)];
        ImageNode* image = addImage(picture, boxPlace + Point{static_cast<float>(offset), 40}, AtRest);
        image->setScale(boxSize);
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
    if (drag.isHolding())
        drag.held()->run(scaleTo(fullSize, growSeconds));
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
    ImageNode* toy = drag.held();
    toy->setDrawOrder(AtRest);
    drag.glideHome();
    toy->run(scaleTo(boxSize, 0.5f));
}

void ArrangeToysView::shelve(Toy toy)
{
    drag.release();
    hintLayer->HideHint();
    playEffect("TV_Move.mp3");
    toy.image->setDrawOrder(AtRest);
    toy.image->run(together(moveTo(toy.silhouette->position(), 0.5f), scaleTo(fullSize, 0.5f)));

    inBox.erase(std::ranges::find(inBox, toy.image, &Toy::image));
    if (inBox.empty())
        background->run(later(2, [] { scenes().replace(createScene<BagPackView>, plainFade(0.5f)); }));
}

} // namespace sunny
