// Level 10. The child strokes the sick baby awake, and then treats it with eighteen tools, one after the other.
// The treatments are in check_up.cpp, medicine.cpp and skin_care.cpp.
#pragma once

#include "levels/bedtime_health/doctor/sick_baby.h"
#include "levels/bedtime_health/doctor/tool_bar.h"
#include "levels/bedtime_health/doctor/treatment_gauge.h"
#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"

namespace sunny {

class Label;

class BabySickView : public LevelView {
public:
    BabySickView();

private:
    using TouchStep = void (BabySickView::*)(Point touch);

    /// How one tool looks and what it does. All but `take` may be empty.
    struct Treatment {
        std::string_view picture;
        Point home;
        TouchStep take = nullptr; ///< its thumbnail was pressed
        TouchStep move = nullptr; ///< the finger moved while the tool is held
        TouchStep tap = nullptr;  ///< a later touch began
    };
    static const Treatment& treatmentOf(Tool tool);

    struct ReadOut {
        ImageNode* box = nullptr;
        Label* label = nullptr;
    };

    static constexpr int strokesToWake = 3;
    static constexpr int coolestReading = 90;
    static constexpr int ointmentDropCount = 10;
    static constexpr std::array<Point, 3> bandAidHomes{{{591, 255}, {596, 205}, {604, 155}}};

    void addToolImages();
    void addCheckUpProps();
    void addMedicineProps();
    void addOintmentDrops();
    void addBandAidChoices();

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void stroke(Point touch);

    // The chain of tools.
    ImageNode* imageOf(Tool tool) const { return toolImages.at(numberOf(tool) - 1); }
    ImageNode* toolImage() const { return imageOf(currentTool); }
    Point toolHome() const { return treatmentOf(currentTool).home; }
    void holdTool(Point touch);
    void holdToolWithoutHint(Point touch);
    /// From here on the tool works by itself: it is neither held nor on offer.
    void commitTool();
    bool canPutToolBack() const;
    void putToolBack();
    void hideUsedTools();
    void hideUsedToolsWithBurst();
    void enableNextTool();
    /// Twirls a thing away to the right, fading.
    static Action spinAway(float seconds);

    /// No tool can be taken, and most taps are refused, while the background runs a wait.
    bool isWaiting() const { return background->isBusy(); }
    void pause(float seconds) { background->run(wait(seconds)); }
    void burst(Point position, float delay = 0.1f) { particles->ResetParticle(false, position, delay); }

    void showHintArrow();
    void hideHintArrow();
    void hintTap(Point position) { hintLayer->ShowTapHintHand(position, 0, 0.2f); }
    void hintCarry(Point target);
    void bobArrow(int index, Point target, float high, float low);
    void pointAtWounds(int count, Wound::Care needed);

    // The check-up.
    void pullBlanketOff(Point);
    void lookAtEye(Point);
    void carryMouthThermometer(Point touch);
    void coolForehead(Point);
    void carryEarThermometer(Point touch);
    void listenToHeart(Point);
    void carryHotWaterBottle(Point touch);
    void carryArmBand(Point touch);
    ReadOut addReadOut(std::string_view picture, Point position, Point digits);
    const ReadOut& readOut() const { return currentTool == Tool::MouthThermometer ? mouthReadOut : earReadOut; }
    void takeTemperature();
    void genRandomDigits();

    // The medicine.
    void standBottle(Point);
    void raiseDropper(Point);
    void squeezeDropper(Point touch);
    void raiseSachet(Point);
    void cutSachet(Point touch);
    void openSachet();
    void pourSachet(Point touch);
    bool dripIntoBottle(Point touch, int& taps, float seconds);
    void finishDose(ImageNode* emptied, std::string_view mixture);
    void raiseSteamCylinder(Point);
    void tapSteamCylinder(Point touch);
    void breatheSteam();
    void wipeMouth(Point touch);

    // Skin care.
    void aimTool(Point touch, Point tip);
    std::vector<Wound*> giveCareUnderTool(Wound::Care care);
    void dabWounds(Point touch);
    void applyCream(Point touch);
    void dotCream(Point touch);
    void rubCreamIn(Point touch);
    void squeezeDrop(ImageNode* drop, Point place, Point tubeOffset, float percent);
    bool rubBaby(Point touch, int rubsSoFar);
    void finishRubbing();
    void layOutBandAids(Point);
    void chooseBandAid(Point touch);
    void carryBandAid(Point touch);
    void stickBandAid(int woundIndex);
    void dropBandAid();
    void clearBandAidsAway();
    void holdOintment(Point touch);
    void applyOintment(Point touch);
    void dotOintment(Point touch);
    void rubOintmentIn(Point touch);
    void changeUnderwear(Point);

    ImageNode* background = nullptr;
    ImageNode* dimOverlay = nullptr;
    SickBaby* babyLayer = nullptr;
    ToolBar* toolBar = nullptr;
    TreatmentGauge* gauge = nullptr;
    ThrottledSound* rubSound = nullptr;
    ImageNode* touchDot = nullptr; ///< unseen: the working end of what is held
    ImageNode* pointerHand = nullptr;
    std::array<ImageNode*, toolCount> toolImages{};
    std::array<ImageNode*, ointmentDropCount> hintArrows{};

    int strokeCount = 0;
    Tool currentTool = Tool::None;
    Tool nextTool = Tool::Blanket;
    bool isToolHeld = false;

    ReadOut mouthReadOut;
    ReadOut earReadOut;
    int thermoValue = coolestReading;
    ImageNode* handTarget = nullptr;
    ImageNode* handsAnim = nullptr;
    ImageNode* armTarget = nullptr;

    ImageNode* bottleTop = nullptr;
    ImageNode* bottleDrop = nullptr;
    ImageNode* sachet = nullptr;
    ImageNode* sachetStrip = nullptr;
    ImageNode* cutLine = nullptr;
    std::vector<ImageNode*> cutDots;
    ImageNode* steamCylinder = nullptr;
    ImageNode* nausea = nullptr;
    int dropperTaps = 0;
    std::size_t dotsCut = 0;
    int sachetTaps = 0;
    int cylinderTaps = 0;

    struct OintmentDrop {
        ImageNode* image = nullptr;
        bool isPlaced = false;
    };
    std::array<OintmentDrop, ointmentDropCount> ointmentDrops;
    std::array<ImageNode*, bandAidHomes.size()> bandAidChoices{};
    int woundsCleaned = 0;
    int creamDropsPlaced = 0;
    int creamRubs = 0;
    std::size_t bandAidChoice = 0; ///< which of `bandAidChoices` is held, if a tool is
    int bandAidsPlaced = 0;
    int ointmentDropsPlaced = 0;
    int ointmentRubs = 0;
    int underwearIndex = 0;
};

} // namespace sunny
