// The repair bench of the toy workshop. One screen mends one toy, item by item from the panel, and hands over to the
// next.
#pragma once

#include "levels/common/rubbing.h"
#include "levels/toys/workshop/broken_toys.h"
#include "levels/toys/workshop/workshop_view.h"

#include <array>

namespace sunny {

class ParticleEmitter;

class Toy_Repair_View : public WorkshopView {
public:
    Toy_Repair_View();

private:
    /// Where the thing of the current step is.
    enum class Whereabouts {
        InPanel,
        Waiting, ///< a tool that has been brought out and may be taken
        Busy,    ///< in the hand, at work or on its way back
    };

    struct Screw {
        ImageNode* loose = nullptr;
        ImageNode* mark = nullptr; ///< faint while it shows where the loose screw goes
    };

    static constexpr int faint = 100;
    /// Where the glue and the small tools wait, and where they go when they are done.
    static constexpr Point glueSpot{623, 875};
    static constexpr Point glueHome{1623, 875};

    void addKid();
    void addPanel();
    ImageNode* addBlemish(const std::optional<Blemish>& blemish);
    std::string usePicture(int look) const;
    std::string panelPicture(std::size_t item) const;
    Job job() const { return step < toy.repairs.size() ? toy.repairs[step].job : Job::Glue; }

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

    void takePiece();
    void dropPiece();
    void pieceFitted();
    /// The thing makes `move`, and can then be taken again.
    void sendBack(Action move, Whereabouts then);

    void nextStep();
    void finishToy();
    void redirectToHome();

    // The tools, in repair_tools.cpp.
    enum class Rest { GlueSpot, ToolRest, ScrewHome };
    /// What a tool is dropped on, or what the hand shows it.
    enum class Mark { GluedPiece, Body, ScrewMark, FirstScrewMark, Dirt, Dent, Ear };
    /// How a tool that missed its work goes back: at once, in a bounce of 0.5 s, or in a glide of 0.3 s.
    enum class ComeBack { AtOnce, Bounce, Glide };
    /// What a tool of the panel does: one row for each tool.
    struct ToolRules {
        Job job;
        Rest rest;
        Point grip{};                        ///< where it hangs, seen from the finger
        std::optional<Point> shownFirstAt{}; ///< where it first waits, if not at its rest
        std::optional<Point> handAtRest{};   ///< where the hand shows it waiting, if not at its rest
        Mark worksOn;
        Mark handAtWork;
        bool byItsEnd = false; ///< the drop is tested at the finger, where its working end is
        void (Toy_Repair_View::*work)() = nullptr;
        bool soundsOnMiss = true;
        bool lowersOnMiss = true; ///< back to the panel's draw order
        ComeBack comeBack = ComeBack::Glide;
    };

    const ToolRules& rules() const;
    void addTools();
    ImageNode* tool() const;
    ImageNode* node(Mark mark) const;
    Point toolHome() const;
    void pointAtTool();
    void pointAtWork();
    void bringOutTool();
    void takeTool();
    void dropTool();
    void returnTool();

    void glue();
    void glueDone();
    void stitch();
    void fitScrew();
    void screwFitted();
    void drill();
    void scrubAt(Point touch);
    void stopShower();
    void hammer();
    void pump();

    /// The screen's own copy: `whichtoy` moves on a second before the screen does.
    const int toyNumber = whichtoy;
    const BrokenToy& toy = brokenToy(toyNumber);

    ImageNode* toyBody;
    std::vector<ImageNode*> panelItems;
    std::vector<ImageNode*> usePictures; ///< for each item, the fitted piece or the tool
    ImageNode* dirt;
    ImageNode* dent;
    ImageNode* glueTube;
    ImageNode* glueBlob;
    ImageNode* contactDot; ///< the working end of the drill or the scrubber
    ParticleEmitter* showerEmitter;
    ThrottledSound* water;
    std::array<Screw, 4> screws;

    std::size_t step = 0; ///< index of the panel item in use; one past the last for the glue
    std::size_t screwIndex = 0;
    Whereabouts whereabouts = Whereabouts::InPanel;
};

} // namespace sunny
