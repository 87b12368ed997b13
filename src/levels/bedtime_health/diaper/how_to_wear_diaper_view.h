// Level 8: changing the diaper, one tool at a time, and then choosing a cover for the new one.
// diaper_layout.cpp sets the stage, diaper_steps.cpp begins each step, and diaper_touches.cpp plays it.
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
    void startBlinking();
    void offerLinen(std::string_view picture, float scale);
    void askForOldDiaper();
    void layCloth();
    void offerTissues();
    void askForTissue();
    void offerCream();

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
    /// What a touch must begin on in this step, if it is a single thing.
    ImageNode* pickNode() const;
    void pick(Point touch);
    void take(ImageNode* tool, Point home, Point target);
    void finishWithTool();

    void tapStraps(Point touch, bool close);
    void rollUpDiaper(Point touch);
    void showOpenDiaper(bool shown);
    void throwAway(ImageNode* rubbish);
    void wipe();
    void layDiaper();
    void squeezeCream();
    void rubCream(Point touch);
    void sprinklePowder();
    void chooseDesign(Point touch);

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
