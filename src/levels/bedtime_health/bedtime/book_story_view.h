// The bedtime story: three taps open the book and turn its pages, each to a nursery rhyme. Only home or the back key
// ends it.
#pragma once

#include "levels/bedtime_health/bedtime/nursery.h"

namespace sunny {

class BookStoryView : public BedtimeSubLayer {
public:
    explicit BookStoryView(HomeButton home);

private:
    void onTouchesBegan(Point touch) override;

    void openTheBook();
    void turnPage();
    void readOut(int page, float burstDelay);
    void Play_Rhyms();

    void Random_animation();
    void Happy_Animation();
    void reset_happy() { happyBusy = false; }

    SkeletonAnimator* baby = nullptr;
    ImageNode* closedBook = nullptr;
    ImageNode* openBook = nullptr;

    bool isOpen = false;
    int pagesTurned = 0;
    int pageNo = 0; ///< whose rhyme is next, from 1
    bool happyBusy = false;
};

} // namespace sunny
