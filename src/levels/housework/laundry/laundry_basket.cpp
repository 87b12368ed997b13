/*
 * Builds one load's basket in a given view and handles its pictures and garments as one thing. The
 * back is drawn at 10, the garments at 15 and the front at 20, so the garments seem to lie inside.
 * The garments are held in load order, which ties each one to its picture number and its hang
 * point.
 */
#include "levels/housework/laundry/laundry_basket.h"

#include "platform/action/actions.h"
#include "platform/text.h"

#include <algorithm>

namespace sunny {

std::string Load::picture(std::string_view subject) const
{
    return named("CW_{}{}.png", name, subject);
}

LaundryBasket::LaundryBasket(Node* view, const Load& load)
    : load(load), back(view->addImage(load.picture("Basket_1"), load.basketPlace, 10)),
      front(view->addImage(load.picture("Basket_2"), load.basketPlace, 20))
{
}

Garment& LaundryBasket::addGarment(float scale)
{
    // Pictures count from 1 and the vector from 0: the first coloured garment is
    // "CW_ColorClothes_1.png".
    const std::string picture = load.picture(named("Clothes_{}", garments.size() + 1));
    ImageNode* node = back->parent()->addImage(picture, load.basketPlace, inside);
    node->setScale(scale);
    // Growing the vector may move the garments, so references and pointers from before this call
    // can dangle. Add them all before play starts, since the view keeps a pointer to the picked
    // one.
    return garments.emplace_back(Garment{node});
}

Garment* LaundryBasket::garmentAt(Point touch)
{
    // Where garments overlap, the one added first wins.
    for (Garment& garment : garments) {
        if (garment.canBePickedAt(touch))
            return &garment;
    }
    return nullptr;
}

bool LaundryBasket::allDone() const
{
    // True for an empty basket as well.
    return std::ranges::all_of(garments, &Garment::done);
}

void LaundryBasket::setVisible(bool visible)
{
    back->setVisible(visible);
    front->setVisible(visible);
    setGarmentsVisible(visible);
}

void LaundryBasket::setGarmentsVisible(bool visible)
{
    for (const Garment& garment : garments)
        garment.node->setVisible(visible);
}

void LaundryBasket::slideBy(Point offset, float seconds)
{
    const Action slide = moveBy(offset, seconds);
    back->run(slide);
    front->run(slide);
    for (const Garment& garment : garments)
        garment.node->run(slide);
}

} // namespace sunny
