// Level 8: changing the diaper, one tool at a time, and then choosing a cover for the new one.
// diaper_layout.cpp sets the stage, diaper_steps.cpp holds the table of steps and begins each one, and
// diaper_touches.cpp plays them.
#pragma once

#include "levels/common/bobbing_arrow.h"
#include "levels/common/drag.h"
#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"

#include <array>

namespace sunny {

class HowToWearDiaperView : public LevelView {
public:
    HowToWearDiaperView();

private:
    enum class Step {
        Cry = 1,
        OpenStraps,
        SpreadCloth,
        BinDiaper,
        Wipe,
        BinTissue,
        LayDiaper,
        SqueezeCream,
        RubCream,
        Powder,
        FoldFront,
        CloseStraps,
        ChooseDesign,
    };

    using V = HowToWearDiaperView;
    using TouchStep = void (V::*)(Point touch);

    /// What one step does, from its start to the touch that ends it. All but `begin` may be empty.
    struct StepPlay {
        void (V::*begin)() = nullptr;
        /// A touch must begin on it, and while it runs no action. Without it every touch counts.
        ImageNode* V::*pickNode = nullptr;
        TouchStep touch = nullptr; ///< a touch began
        /// The step is done, by `reached`, once the held thing's box holds this one's position.
        ImageNode* V::*target = nullptr;
        void (V::*reached)() = nullptr;
        TouchStep rub = nullptr;   ///< the finger moved while something is held
        TouchStep letGo = nullptr; ///< the finger was lifted with the tool short of its target
    };
    static const StepPlay& playOf(Step step);

    static constexpr std::size_t designCount = 6;
    static constexpr Point toolWings{1149, 348};
    static constexpr Point toolRest{649, 348};
    /// The cloth and the new diaper wait higher up than the tools.
    static constexpr Point linenWings{1125, 569};
    static constexpr Point linenRest{625, 569};
    static constexpr Point dustbinRest{107, 358};

    void addBaby();
    void addTools();
    void addChoicePanel();
    static std::string mouthPicture(int expression);
    static std::string designPicture(std::size_t index);

    /// Begins the step `stepNo`.
    void LevelFunction();
    void nextStep();
    void nextStepAfter(float seconds);
    void cry();
    void askToUnstrap();
    void offerCloth() { offerLinen("Daiper_GreenCloth.png", 0.5f); }
    void offerLinen(std::string_view picture, float scale);
    void askForOldDiaper();
    void layCloth();
    void offerTissues();
    void askForTissue();
    void offerNewDiaper();
    void offerCream();
    void askToRubIn();
    void offerPowder();
    void askToFold();
    void offerDesigns();

    /// Arrow 1 or 2 bobs over the position, or is put away.
    void ArrowHint(int index, Point position, bool show);
    /// These three work arrow 1, and each replaces a hint that is still waiting.
    void pointAt(Point position);
    void pointLater(float seconds, const Node* target);
    void stopPointing();
    void showWaitingHint();
    void pointAtStraps();

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void take(ImageNode* tool, Point home, Point target);
    void finishWithTool();

    void openStrap(Point touch) { tapStraps(touch, false); }
    void closeStrap(Point touch) { tapStraps(touch, true); }
    void tapStraps(Point touch, bool close);
    void takeCloth(Point);
    void spreadCloth();
    void putClothBack(Point touch);
    void rollUpDiaper(Point touch);
    void unrollDiaper(Point);
    void showOpenDiaper(bool shown);
    void takeTissue(Point touch);
    void wipe(Point);
    void putTissueBack(Point);
    void pickUpTissue(Point touch);
    void dropTissue(Point touch);
    void binHeld();
    void takeNewDiaper(Point);
    void layDiaper();
    void takeToBottom(Point);
    void squeezeCream();
    void startRubbing(Point);
    void rubCream(Point touch);
    void sprinklePowder();
    void foldFront(Point);
    void chooseDesign(Point touch);
    /// The held tool glides back to its resting place, and the arrow follows it there.
    void sendHome(Point);

    Step stepNo = Step::Cry;
    bool isToolHeld = false;
    Drag drag;
    ThrottledSound* rubSound = nullptr;
    std::array<BobbingArrow*, 2> arrows{};
    const Node* waitingHint = nullptr;

    ImageNode* background = nullptr;
    /// In turn the cloth, the rolled-up diaper and the new diaper.
    ImageNode* movingTool = nullptr;
    ImageNode* greenCloth = nullptr;
    ImageNode* diaperBack = nullptr;
    /// The open straps are named from the baby's side, and the closed ones from the player's.
    ImageNode* leftStrapBack = nullptr;
    ImageNode* rightStrapBack = nullptr;
    ImageNode* rightStrap = nullptr;
    ImageNode* leftStrap = nullptr;
    ImageNode* eyeBlink = nullptr;
    ImageNode* mouth = nullptr;
    ImageNode* bottomDirt = nullptr;
    ImageNode* cream = nullptr;
    ImageNode* powder = nullptr;
    /// Its box answers touches even while it is hidden.
    ImageNode* diaperFront = nullptr;
    ImageNode* wetSpot = nullptr;
    ImageNode* dustbin = nullptr;
    ImageNode* tissueBox = nullptr;
    ImageNode* tissue = nullptr;
    ImageNode* tissueDirt = nullptr;
    ImageNode* creamTool = nullptr;
    ImageNode* powderBottle = nullptr;
    ImageNode* chosenDesign = nullptr;
    ImageNode* choicePanel = nullptr;
    std::array<ImageNode*, designCount> choiceCircles{};
};

} // namespace sunny
