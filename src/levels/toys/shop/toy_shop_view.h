// The toy shop: the child leafs through three pages of toys, drags some into the basket and pays for them at the till.
#pragma once

#include "levels/common/drag.h"
#include "levels/common/level_view.h"

namespace sunny {

class Till;

class ToyShopView : public LevelView {
public:
    ToyShopView();

private:
    struct Toy {
        ImageNode* image;
        ImageNode* tag = nullptr;
        int number;
        int page;
        int price;
        bool bought = false;
    };

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void stockShelves();
    bool pressPageButton(ImageNode* button, int step, Point touch);
    void CheckPage();
    void dimPageButtons();

    void pickUpToy(Point touch);
    void dropToy();
    void buy(Toy& toy);
    void carryBasketAway();

    void openTill();
    void goHomeWithToys();
    void lockTouches(float seconds);

    ImageNode* background; ///< touches are ignored while it runs an action
    ImageNode* nextButton;
    ImageNode* previousButton;
    ImageNode* checkoutButton;
    ImageNode* backBasket;
    ImageNode* frontBasket;
    Till* till;
    std::vector<Toy> toys;
    Drag drag;
    int page = 1;
    int basketTotal = 0;
};

} // namespace sunny
