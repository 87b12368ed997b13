// Level 3: the child sits in the tub, and is soaped, shampooed, rinsed, dried, powdered and sprayed in any order.
// bath_screen.cpp sets the stage, bath_tools.cpp works the tools on the shelf, and bath_shower.cpp the shower.
#pragma once

#include "levels/bath_grooming/bath/bathing_child.h"
#include "levels/common/drag.h"
#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"
#include "platform/particles/particle_emitter.h"

namespace sunny {

class BathScreen : public LevelView {
protected:
    explicit BathScreen(const BathVariant& variant);

    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;

private:
    /// The numbers are those of the pictures.
    enum class Tool { None, Soap, Shampoo, Towel, Powder, Spray, Shower };
    static constexpr std::array toolsOnShelf{Tool::Soap, Tool::Shampoo, Tool::Towel, Tool::Powder, Tool::Spray};

    struct ShelfTool {
        ImageNode* icon = nullptr;
        ImageNode* inHand = nullptr;
        ParticleEmitter* emitter = nullptr; ///< the shampoo and the towel have none
        bool done = false;
    };
    struct RubSpot {
        Node* box = nullptr;
        bool waiting = false;
    };

    static constexpr int dimmed = 150;
    /// Nothing can be taken while the bath fills.
    static constexpr float startUpSeconds = 3;
    static constexpr float flightSeconds = 0.3f;
    static constexpr float flightLockSeconds = 0.35f;
    static constexpr Point burstPoint{406, 519};

    // The stage.
    void addTub();
    void addTools();
    void addPageButtons();
    void addMarkers();
    Node* addMarker(std::string_view picture, Point position, Point scale);
    void Start_Vocal();
    void turnPage(Node* pressed, Node* other, float distance);
    void lockFor(float seconds);
    void Tap_management() { pageLock = false; }
    void Tool_Animation();
    void Tool_Idel();
    void Phase_Complete();

    // The tools on the shelf.
    ShelfTool& shelf(Tool tool) { return shelfTools.at(static_cast<std::size_t>(tool) - 1); }
    void pickFromShelf(Point touch);
    void pickUp(Tool tool, Point touch);
    Hold holdOf(Tool tool) const;
    Rect carry(Point touch);
    void rubSoap(Point touch);
    void rubShampoo(Point touch);
    void Tilt_Reset() { shakeBusy = false; }
    void rubTowel(Point touch);
    void rubPowder(Point touch);
    void rubSpray(Point touch);
    bool rubLastSpot();
    void Check_Done();
    void completeStep();
    void returnToShelf();

    // The shower.
    void addShower();
    void takeShower();
    void rinse(Point touch);
    void hangUpShower();

    const BathVariant& variant;
    ImageNode* background = nullptr; ///< busy while the bath fills
    BathingChild* child = nullptr;
    Drag drag;
    std::array<ShelfTool, toolsOnShelf.size()> shelfTools;
    ImageNode* showerHead = nullptr;
    ImageNode* showerShadow = nullptr;
    ParticleEmitter* showerWater = nullptr;
    ImageNode* nextPage = nullptr;
    ImageNode* previousPage = nullptr;
    Node* contactMarker = nullptr;
    Node* splashBox = nullptr;
    std::vector<RubSpot> rubSpots;

    ThrottledSound* voice = add<ThrottledSound>();
    ThrottledSound* rubSound = add<ThrottledSound>();
    EffectId runningLoop = 0; ///< the shower or the spray
    EffectId toolLoop = 0;    ///< the child's giggling

    Tool currentTool = Tool::None;
    bool pageLock = false;
    bool shakeBusy = false;
    bool bathIsOver = false;
};

class BathView1 final : public BathScreen {
public:
    BathView1() : BathScreen(boysBath) {}
};

class BathView final : public BathScreen {
public:
    BathView() : BathScreen(girlsBath) {}
};

} // namespace sunny
