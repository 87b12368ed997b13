// Level 11, the laundry: sort the heap, wash the coloured load and the white one, then hang and iron each of them.
// The clothes line and the ironing board are layers that grow over the laundry room.
#pragma once

#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"
#include "levels/housework/laundry/washing_machine.h"
#include "levels/housework/pick_up.h"

namespace sunny {

class ClothWashView : public LevelView {
public:
    ClothWashView();

    enum class Task {
        Sort,
        OpenDoor,
        LoadDrum,
        ShutDoor,
        OpenDrawer,
        PourPowder,
        ShutDrawer,
        SwitchOn,
        OpenAfterWash,
        UnloadDrum,
        Hang,
        Iron,
        Finished,
    };

private:
    /// One for each `Colour`.
    using Baskets = std::vector<LaundryBasket>;

    static constexpr std::string_view putDownSound = "TV_Move.mp3";
    static constexpr Point aboveHeap{359, 655};
    static constexpr Point boardPoint{342, 576};
    static constexpr Point ironRest{551, 798};
    static constexpr float screenWidth = canvasSize.width;

    // The chain of steps: cloth_wash_view.cpp.
    Task task() const;
    Colour colour() const;
    const Load& load() const { return loads[colour()]; }
    void LevelFunction();
    void showHint();
    /// The next step's touches work at once; its hint and its scenery follow after the delay.
    void finishStep(float nextAfter);
    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    static Baskets addBaskets(Node* view);

    // The laundry room: laundry_washing.cpp.
    void addRoom();
    void addHeap();
    void pickFromHeap(Point touch);
    void dropSortedGarment();
    void bringInMachine();
    void tapMachine(Point touch);
    void pickUpBundle();
    void takeFromBasket(Point touch);
    void dropIntoDrum();
    void takeFromDrum(Point touch);
    void dropIntoBasket();
    void pickUpPowder(Point touch);
    void pourAtDrawer();
    void stopPouring();

    // The clothes line and the ironing board: laundry_drying.cpp.
    Layer* addView(std::string_view background);
    void addClothesLine();
    void addIroningBoard();
    void pickFrom(LaundryBasket& basket, Point touch);
    void showClothesLine();
    void hangAtItsPlace();
    void showIroningBoard();
    void pickUpIron(Point touch);
    void layOnBoard();
    void ironGarment();

    ImageNode* roomBg = nullptr;
    WashingMachine* machine = nullptr;
    Baskets roomBaskets;
    std::vector<ImageNode*> powderBoxes;
    ImageNode* carriedLoad = nullptr;

    Layer* hangView = nullptr;
    ImageNode* lineMarks = nullptr; ///< faint likenesses of the garments, where they belong
    Baskets hangBaskets;
    std::vector<ImageNode*> clothClips;

    Layer* ironView = nullptr;
    Baskets ironBaskets;
    ImageNode* iron = nullptr;
    ThrottledSound* ironSound = nullptr;

    std::size_t step = 1;
    Drag drag;
    /// The garment in the hand or on the board, and the basket it belongs to.
    Garment* picked = nullptr;
    LaundryBasket* pickedBasket = nullptr;
    bool isIronMode = false;
};

} // namespace sunny
