// The patient: asleep at first, with a rash and five scrapes.
#pragma once

#include "platform/scene/image_node.h"
#include "platform/scene/layer.h"

#include <array>

namespace sunny {

/// Adds a picture that waits, hidden, for its turn.
ImageNode* addHidden(Node* parent, std::string_view picture, Point position, int drawOrder = 0);

struct Wound {
    /// The last thing that was done for it.
    enum class Care { None, Cleaned, Creamed, Covered };

    ImageNode* scrape = nullptr;
    ImageNode* creamDrop = nullptr;
    ImageNode* bandAid = nullptr; ///< only on a wound that cream alone does not heal
    Care care = Care::None;

    Point position() const { return scrape->position(); }
};

class SickBaby : public Layer {
public:
    static constexpr Point bodyCentre{432, 288};
    static constexpr Point mouth{405, 481};
    static constexpr Rect ear{263, 489, 37, 63};
    static constexpr Point hips{419, 251};
    static constexpr int woundCount = 5;
    /// The first wounds, which need a band-aid.
    static constexpr int deepWounds = 2;

    /// The picture of both arms hugging the hot-water bottle, which the screen shows in front of that.
    static std::string_view huggingArms();

    SickBaby();

    /// The baby is busy while it sways.
    void sway();
    /// Pops the dream, and then calls `whenAwake` and starts to cry.
    void wake(std::function<void()> whenAwake);
    void cheerUp();

    /// The outstretched arms.
    void showArms(bool shown);
    void showMarksOnArms(bool shown);
    bool isTouchedBy(const Node* finger) const { return finger->overlaps(bodyA) || finger->overlaps(face); }
    void wearUnderwear(int design);

    std::vector<ImageNode*> rashSpots;
    std::array<Wound, woundCount> wounds;

private:
    void addHeadAndBody();
    void addRash();
    void addWounds();
    void cryAnim();

    ImageNode* bodyA = nullptr;
    ImageNode* face = nullptr;
    ImageNode* eyeBlink = nullptr;
    ImageNode* mouthAnim = nullptr;
    ImageNode* tearLeft = nullptr;
    ImageNode* tearRight = nullptr;
    ImageNode* handLeft = nullptr;
    ImageNode* handRight = nullptr;
    ImageNode* thoughtBubble = nullptr;
    ImageNode* underwear = nullptr;
    std::vector<ImageNode*> marksOnArms;
};

} // namespace sunny
