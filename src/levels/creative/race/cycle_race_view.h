// The bicycle race. The children pedal until the girl hits a stone; her tyre, her chain and his helmet are mended in
// popups; then the boy rides on by himself, and each tap helps the girl along.
#pragma once

#include "levels/common/bobbing_arrow.h"
#include "levels/common/drag.h"
#include "levels/common/level_view.h"
#include "levels/common/throttled_sound.h"
#include "levels/creative/race/race_track.h"

namespace sunny {

class CycleRaceView : public LevelView {
public:
    CycleRaceView();

private:
    enum class Phase { Pedalling, Halted, Ready, Racing };
    enum class Wrench { Locked, Free, OnNut };

    struct Rider {
        ImageNode* image = nullptr;
        bool hasFinished = false;
    };

    struct Repair {
        Node* pictures = nullptr;      ///< its share of the popup
        BobbingArrow* arrow = nullptr; ///< at the damage, out on the track
        bool isFixed = false;
    };

    struct HelmetPiece {
        ImageNode* image = nullptr;
        Point place;
        bool isFitted = false;
    };

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void update(float seconds) override;

    // The race: cycle_race_view.cpp.
    void buildTrack();
    void pedal();
    /// Moves the girl on, with the view following her.
    void rideGirl(float length, float seconds, int times = 1);
    void AutomoveFunc();
    void crash();
    void throwStone();
    void stopBoyAtFinish();
    void stopGirlAtFinish();

    // The repairs: cycle_race_repairs.cpp.
    void buildPopup();
    void touchWhileHalted(Point touch);
    Repair* repairAt(Point onTrack);
    /// Shows the open repair, or closes the popup if there is none.
    void LevelFunction();
    void startRepair();
    void markFixed(Repair& repair);
    void pumpTyre();
    void fitHelmetPiece();
    void touchChainTools(Point touch);
    void driveScrew();
    void seatWrench();
    void turnWrench();
    void finishChain();
    bool tryPickUp(ImageNode* thing, Point touch);

    Phase phase = Phase::Pedalling;
    ImageNode* pedalButton = nullptr;
    ThrottledSound* guardedSound = nullptr; ///< the wheels and the screws

    RaceTrack* track = nullptr;
    Rider boy;
    Rider girl;
    ImageNode* finish = nullptr;
    ImageNode* stone = nullptr;
    ImageNode* looseChain = nullptr;
    std::array<ImageNode*, 2> helmetChips{};

    Layer* popup = nullptr;
    Repair tyreRepair;
    Repair helmetRepair;
    Repair chainRepair;
    Repair* openRepair = nullptr;
    Drag drag;

    ImageNode* tyre = nullptr;
    ImageNode* pump = nullptr;
    int pumpStrokes = 0;

    std::array<HelmetPiece, 2> helmetPieces;

    ImageNode* bicycleChain = nullptr;
    ImageNode* nut = nullptr;
    ImageNode* screw = nullptr;
    ImageNode* screwdriver = nullptr;
    ImageNode* wrench = nullptr;
    bool isScrewdriverFree = false;
    Wrench wrenchState = Wrench::Locked;
    int wrenchTurns = 0;
};

} // namespace sunny
