// Level 6, first screen: toys go into the box and litter into the dustbin, then the broom, the mop and the cloth each
// clean their own kind of dirt. The stage and the hints are in room_cleaning_view.cpp, the work in _chores.cpp.
#pragma once

#include "levels/common/bobbing_arrow.h"
#include "levels/common/drag.h"
#include "levels/common/level_view.h"

#include <array>

namespace sunny {

class RoomCleaningView : public LevelView {
public:
    RoomCleaningView();

private:
    enum class Phase { PackToys, BinLitter, SweepWebs, MopFloor, WipeDust, Finished };

    struct Mess {
        ImageNode* node;
        Point start;
        bool finished = false;
    };
    using MessGroup = std::vector<Mess>;

    struct Tool {
        std::string_view restingPicture;
        std::string_view workingPicture;
        Point home;
        ImageNode* node = nullptr;
    };

    MessGroup addMess(std::string_view pattern, std::initializer_list<Point> positions);
    void addToolsAndContainers();

    /// Sends the last phase's props away and brings in those of this one.
    void LevelFunction();
    void finishPhaseIfClean();
    MessGroup& messOfPhase();
    /// None while things are carried by hand.
    Tool* toolOfPhase();

    /// Points at what to pick up or, once it is held, at where it is needed.
    void ArrowHint();
    void ResetHint();
    void pointAtMess(const Node* item, BobbingArrow* arrow) const;
    void pointAtContainer();
    void pointAtTool(const Tool& tool);

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void pickUpGarbage(Point touch);
    void dropGarbage(ImageNode* item);
    void dropIntoBox(ImageNode* toy);
    void dropIntoDustbin(ImageNode* litter);

    void pickUpTool(const Tool& tool, Point touch);
    void rubWith(const Node* head);
    void playStroke();
    static void putDown(const Tool& tool, Point destination, float seconds);

    Phase phaseNo = Phase::PackToys;
    int zCounter = 0; ///< the draw order of whatever is picked up next
    Drag drag;
    EffectId rubSoundId = 0;

    ImageNode* background = nullptr;
    MessGroup dustPatches, floorStains, spiderWebs, boxGarbage, binGarbage;
    Tool mop{"RC_Mop_1.png", "RC_Mop_2.png", {25, 460}};
    Tool broom{"RC_Broom_1.png", "RC_Broom_2.png", {280, 451}};
    Tool cloth{"RC_Cloth_1.png", "RC_Cloth_2.png", {127, 648}};
    std::array<ImageNode*, 3> boxes{};    ///< empty, and what shows over it: the teddy in it, the ball in it
    std::array<ImageNode*, 2> dustbins{}; ///< front and back
    std::vector<BobbingArrow*> arrows;    ///< one for each piece of a phase's mess
    ImageNode* toolHitBox = nullptr;      ///< the head of the broom or the mop
};

} // namespace sunny
