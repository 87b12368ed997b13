// The screen on which the player picks the child to look after.
#pragma once

#include "kit/screen.h"

namespace sunny {

class SkeletonAnimator;

class CharacterSelection : public Screen {
public:
    CharacterSelection();

private:
    // The child and its voice are fixed from the start. The two pointers are null until
    // addCandidate fills them, so nothing may touch or animate a candidate before that.
    struct Candidate {
        int child;
        std::string_view voice;
        SkeletonAnimator* skeleton = nullptr;
        ImageNode* hitArea = nullptr;
    };

    void addHeading();
    void addCandidate(Candidate& candidate, Point position, std::string_view hitPicture, Point hitPosition);

    void Start_Vocal();
    void Random_animation();

    void onTouchesBegan(Point touch) override;
    void onKeyReleased() override;
    void goHome();
    void pick(const Candidate& candidate);
    void Replace_View();
    void Replace_Level();

    ImageNode* homeButton = nullptr;
    Candidate boy{theBoy, "Boy_Smile.mp3"};
    Candidate girl{theGirl, "Baby_Smile.mp3"};
    // Set by goHome and pick and not cleared again, since both end in another scene.
    bool isLeaving = false;
};

} // namespace sunny
