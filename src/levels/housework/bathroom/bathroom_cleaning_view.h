// Level 9: twelve tasks clean and mend the bathroom, and four more wash the child's hands in a close-up.
#pragma once

#include "levels/common/bobbing_arrow.h"
#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"
#include "levels/housework/pick_up.h"

#include <optional>

namespace sunny {

class BathRoomCleaningView : public LevelView {
public:
    BathRoomCleaningView();

private:
    enum class Task {
        SprayGlass,
        WipeGlass,
        ScrubWall,
        SoapTub,
        WipeTub,
        RemoveLeg,
        NailLeg,
        GlueCrack,
        PutThingsBack,
        LayTiles,
        FitTap,
        MopFloor,
        SoapHands,
        ScrubHands,
        RunWater,
        DryHands,
        Finished,
    };

    /// How a tool comes on for its task and goes off after it: from the right, and out to the left.
    struct Slide {
        float waitToEnter;
        float exitDistance;
    };
    static constexpr Slide intoTheBathroom{1, 768};
    static constexpr Slide intoTheCloseUp{2, 768};
    /// For a tool that starts at the right edge, and would stop with its side still showing at the left one.
    static constexpr Slide intoTheCloseUpFarOut{2, 900};

    /// How a task is played. Any of the fields may be empty.
    struct Plan {
        void (BathRoomCleaningView::*work)() = nullptr; ///< after each move of what is held
        ImageNode* tool = nullptr;
        ImageNode* target = nullptr;     ///< where the arrow stands while the tool is held
        std::optional<Slide> slide = {}; ///< none for a tool that lies in the room from the start
    };

    /// One of several things that a task deals with, in any order.
    struct Item {
        ImageNode* node;
        Point start = node->position();
        bool done = false;
    };
    using Items = std::vector<Item>;
    using Images = std::vector<ImageNode*>;

    static constexpr float glideTime = 0.5f;
    /// What the child carries passes in front of the scenery.
    static constexpr int carriedOrder = 1;
    /// The screen is not squashed for the tall window as most are: its arrows are, to keep their shape and fit
    /// over the upper gap in the wall.
    static constexpr float arrowSquash = 0.8f;

    // bathroom_layout.cpp: what is on stage.
    void addShelvesAndMirror();
    void addTubAndFloor();
    void addTools();
    void addHandWash();

    // bathroom_cleaning_view.cpp: the order of the tasks, the hints and the finger.
    Plan planOf(Task task) const;
    /// Starts the task in hand: the last tool slides out and the new one in.
    void LevelFunction();
    void slideOutToolOf(Task task);
    void finishTask(float nextAfter = 0);
    void HintFunction();
    void hideHints();
    void pointAt(const Node* target, std::size_t arrow = 0);
    void pointAtUndone(const Items& items);
    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    static bool canTouch(const Node* node, Point touch) { return node->contains(touch) && !node->isBusy(); }
    static bool allDone(const Items& items);
    /// Brings every spot under the tool a step nearer to `opacity`, and returns whether all of them have reached it.
    bool rubSpots(const Images& spots, int opacity, std::string_view effect);

    // bathroom_tasks.cpp: cleaning and mending.
    void moveProbe(Point fromTool);
    void sprayGlass();
    void addSprayPuff();
    void wipeGlass();
    void scrubWall();
    void soapTub();
    void wipeTub();
    void removeLeg(Point touch);
    void nailLeg();
    void glueCrack();
    void pickUpObject(Point touch);
    void carryObject();
    void pickUpTile(Point touch);
    void carryTile();
    void fitTap();
    void mopFloor();

    // bathroom_hands.cpp: the close-up.
    void soapHands();
    void soapHand(std::size_t hand);
    void scrubHands();
    void turnTap(Point touch);
    void startWater();
    void stopWater();
    void dryHands();

    Task taskNo = Task::SprayGlass;
    Drag drag;
    std::size_t pickedIndex = 0; ///< which fallen object or new tile is held
    ThrottledSound* rubSound = nullptr;
    EffectId waterSoundId = 0;

    ImageNode* background = nullptr;
    ImageNode* toolProbe = nullptr; ///< a tuft of foam at the working end of a tool
    std::vector<BobbingArrow*> hintArrows;
    Images objectPlaces, tubDirt, tubFoamSpots, floorDirt;
    Items fallenObjects, brokenTiles, newTiles;
    ImageNode *dirtyGlass{}, *glassFoam{}, *wallCrack{};
    ImageNode *tub{}, *tubCrack{}, *glueMark{}, *brokenTubLeg{}, *newTubLeg{}, *nail{};
    ImageNode *tapPlace{}, *oldTap{}, *newTap{};
    ImageNode *sprayTool{}, *wiperTool{}, *wallScrubTool{}, *tubScrubTool{}, *tubClothTool{};
    ImageNode *hammerTool{}, *glueTool{}, *mopTool{};

    Layer* handWashLayer = nullptr; ///< once it has grown, its coordinates are the screen's
    Images handDirt, handBubbles, handDrops;
    Items soapSplash;
    ImageNode *tapWater{}, *washTap{}, *tapHandle{};
    ImageNode *soapTool{}, *handScrubTool{}, *handTowel{};
};

} // namespace sunny
