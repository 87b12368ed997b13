// The first screen of the toy workshop: a teddy is cut out, ironed, pinned, sewn, stuffed and dressed.
#pragma once

#include "levels/common/rubbing.h"
#include "levels/toys/workshop/workshop_view.h"
#include "platform/scene/progress_gauge.h"

#include <array>

namespace sunny {

class TeddyDecoration;

class Toy_Making_View : public WorkshopView {
public:
    Toy_Making_View();

private:
    enum class Step { Cut, Iron, Pin, Sew, Stuff, Decorate };

    struct Pin {
        ImageNode* boxed = nullptr;
        ImageNode* inCorner = nullptr; ///< faint while it shows where the boxed pin goes
        bool placed = false;
    };

    static constexpr Point clothCentre{387, 676};
    static constexpr Point toolSpot{375, 213};
    static constexpr Point parkingSpot{1375, 213};
    static constexpr std::array<Point, 4> boxSpots{{{249, 312}, {504, 302}, {473, 262}, {284, 248}}};
    static constexpr std::array<Point, 4> cornerSpots{{{230, 960}, {538, 956}, {550, 410}, {215, 417}}};
    static constexpr std::array<Point, 6> cottonSpots{
        {{94, 851}, {129, 821}, {69, 806}, {119, 777}, {68, 754}, {136, 879}}};

    /// Over the decoration stage too, where the last seam's stars fall as it opens.
    static constexpr int burstOrder = 65;
    /// How the hand is turned when it points at a tool, and at the tool's target.
    static constexpr float atTool = -60;
    static constexpr float atTarget = -70;

    void addCloth();
    void addTools();

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void toolincoming(Step next);
    bool takeTool(ImageNode* tool, Point touch, Point target, Point grip = {});
    void returnTool();

    void cutOut();
    void cutDone();

    void ironAt(Point tip);

    void takePin(Point touch);
    void placePin();
    void returnPin();
    void pinPlaced();
    /// The hand points at the first pin still in the box, whichever the child took before it.
    void pointAtBoxedPin();

    void sewSeam();
    void seamSewn();
    void stuffingStart();
    void stuffWithTuftAt(Point touch);
    void sewingDone();

    void leaveForRepairs();

    ImageNode* nextButton;
    ImageNode* cloth;
    ImageNode* creases; ///< fade as the cloth is ironed
    ProgressGauge* stitchGauge;
    ImageNode* tipMarker;
    ImageNode* clothMarker;
    ImageNode* scissors;
    ImageNode* iron;
    ImageNode* pinBox;
    ImageNode* needle;
    std::array<Pin, 4> pins;
    std::vector<ImageNode*> cottons; ///< those not yet inside the teddy
    TeddyDecoration* decorationLayer;
    ThrottledSound* steam;

    Step step = Step::Cut;
    bool toolIsFree = true; ///< neither at work nor on its way back from a miss
    static constexpr int ironingMoves = 128;
    int ironingMovesLeft = ironingMoves;
    Pin* heldPin = nullptr;
    std::size_t pinCount = 0;  ///< placed so far
    std::size_t seamCount = 0; ///< sewn so far
};

} // namespace sunny
