// Cutting a strawberry for the juicer: the top comes off, then it is halved, then either half is sliced.
#pragma once

#include "levels/feeding_playdate/feeding/feeding_activity.h"

namespace sunny {

class FruitMixer : public FeedingActivity {
public:
    FruitMixer();

private:
    /// The numbers are those of the strawberry's pictures.
    enum class Berry { Whole = 1, Topped = 2, Halved = 3, LeftSliced = 4, Sliced = 5, RightSliced = 6 };

    /// The blinking line over a cut, and the wider unseen zone in which a swipe counts.
    struct Guide {
        ImageNode* line = nullptr;
        ImageNode* zone = nullptr;

        void layAt(Point position, float rotation) const;
    };

    Guide addGuide(Point position, float rotation, float blinkTime);
    /// Touches wait for the opening voice; the back key does not.
    void allowTouches();

    void onTouchesBegan(Point touch) override { swipeStart = touch; }
    void onTouchesMoved(Point touch) override;

    void cutOffTop();
    void halve();
    void sliceLeft();
    void sliceRight();
    void slice(Berry firstOfTwo, Point burst, const Guide& guide, const Action& showOtherHalf);
    void cut(Berry result, Point burst);
    void demonstrate(float rotation, const Action& swipes);
    void finish();
    void ReplaceScene();

    Berry berry = Berry::Whole;
    /// A cut does not reset it, so one long drag can make several.
    Point swipeStart;

    ImageNode* strawberry = nullptr;
    ImageNode* knife = nullptr;
    Guide firstGuide;
    Guide rightGuide;
};

} // namespace sunny
