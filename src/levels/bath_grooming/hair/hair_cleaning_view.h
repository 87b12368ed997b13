// Level 14, the hair salon: the child's hair is washed, dried, combed, oiled and gelled, and then given any of six
// styles. The screen has no end of its own.
#pragma once

#include "levels/common/drag.h"
#include "levels/common/level_view.h"
#include "levels/common/rubbing.h"

#include <array>
#include <span>

namespace sunny {

class ParticleEmitter;
class StylePanel;

class HairCleaningView : public LevelView {
public:
    HairCleaningView();

private:
    /// In the order they are played.
    enum class Step {
        Wet,
        Shampoo,
        Lather,
        RinseShampoo,
        Condition,
        RubConditioner,
        RinseConditioner,
        Dry,
        Comb,
        Oil,
        RubOil,
        Gel,
        RubGel,
        ChooseStyle,
    };

    /// In the order of their pictures' numbers.
    enum Tool { Comb, OilBottle, GelJar, Shower, ShampooBottle, ConditionerTube, Dryer, toolCount };

    using Pictures = std::vector<ImageNode*>;

    /// Dabs of something that a tool puts on the hair one by one.
    struct Dabs {
        Pictures all;
        Pictures waiting;

        /// The first waiting dab whose middle lies in the area, which then waits no longer; or none.
        ImageNode* takeUnder(const Rect& area);
    };

    /// What one move of the finger adds to an opacity or takes from it: 85 moves for each target.
    static constexpr int strokeOpacity = 3;
    static constexpr int dimmedOpacity = 150;
    /// How long the last dab takes to land before it may be rubbed in.
    static constexpr float dabSeconds = 2;
    /// How long a tool that is let go takes to glide home.
    static constexpr float homeSeconds = 0.5f;

    // hair_layout.cpp
    void addBoy();
    void addGirl();
    void addOilAndGel();
    void addWaterAndSoap();
    void addTools();
    Pictures addClear(std::string_view pattern, std::span<const Point> points);
    Dabs addUnsqueezed(std::string_view pattern, std::span<const Point> points);
    static Point homeOf(Tool tool);
    static Point workingEndOf(Tool tool);
    /// What of the tool, as it is held, reaches the hair: a box about its working end.
    Rect reachOf(Tool tool) const;

    // hair_cleaning_view.cpp
    void levelFunc();
    void finishStep(float pause);
    bool isBetweenSteps() const { return isPending(&HairCleaningView::levelFunc); }
    void light(Tool tool);
    Point hintEnd(Tool tool) const;
    void hintAgain();
    void headHint(bool isShown);
    void onTouchesBegan(Point touch) override;
    void onTouchesMoved(Point touch) override;
    void onTouchesEnded(Point touch) override;
    void useTool(Point touch);
    void useHand(Point touch);
    void finishRubbing();
    static bool allAt(std::span<ImageNode* const> pictures, int opacity);

    // hair_washing.cpp
    void aimShower();
    void finishShower();
    void putAwayAndGoOn();
    void wetHair();
    void rinse();
    /// How a bottle pours: its dabs, where it stands beside the dab, and its pictures while squeezing and after.
    struct Pour {
        Tool bottle;
        Dabs HairCleaningView::*dabs;
        Point standOff;
        std::string_view squeezing;
        std::string_view resting;
    };
    static const Pour shampooPour;
    static const Pour conditionerPour;
    void squeeze(const Pour& pour);
    void lather();
    void blowDry();
    std::span<ImageNode* const> crownDrops() const;

    // hair_styling.cpp
    void swapTools();
    void combHair();
    void dripOil();
    void spreadGel(Point touch);
    void rubInOil();
    void rubInGel();
    void rubIn(const Dabs& dabs, std::string_view effect, int sheenEach, int sheenAtEnd);
    void offerStyles();
    void wearStyle(int number);
    ImageNode* styledHair() const { return forChild(hair, stylePicture); }

    Step step = Step::Wet;
    Drag drag;
    std::array<ImageNode*, toolCount> tools{};
    ThrottledSound* workSound = nullptr;

    ImageNode* hair = nullptr;
    ImageNode* topHair = nullptr;
    ImageNode* eyeBlink = nullptr;
    ImageNode* stylePicture = nullptr; ///< only the girl's styles show on it

    Pictures waterDrops;
    Pictures foam;
    Dabs shampooDrops;
    Dabs conditionerDrops;
    Dabs oilSpreads;
    Dabs gelSpots;
    ImageNode* oilSheen = nullptr;
    ImageNode* oilDrop = nullptr;
    ImageNode* gelBlob = nullptr;

    ParticleEmitter* showerWater = nullptr;
    ImageNode* dryerGlow = nullptr;
    ImageNode* rubHand = nullptr;
    ImageNode* rubHintHand = nullptr;
    StylePanel* stylePanel = nullptr;
};

} // namespace sunny
