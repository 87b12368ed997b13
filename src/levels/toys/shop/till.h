// The shop's checkout. The child pays by dragging notes into their own compartments of the drawer. A note worth more
// than is still due is not taken, so there is never any change.
#pragma once

#include "kit/hints.h"
#include "platform/scene/image_node.h"
#include "platform/scene/label.h"

#include <functional>

namespace sunny {

inline constexpr std::string_view shopFont = "American Purpose.otf";

class Till : public Layer {
public:
    /// Out of sight until it is opened. `whenPaid` is called as the last note is taken.
    Till(HintAnimation* hints, std::function<void()> whenPaid);

    void open(int total);
    bool isOpen() const { return opened; }

    void pickUpNote(Point touch);
    void carryNote(Point touch);
    void dropNote();

private:
    struct Note {
        int value;
        ImageNode* onCounter; ///< never used up: the finger carries a copy
        ImageNode* inDrawer;  ///< hidden until one has been paid
    };

    void accept(const Note& note);
    void showAmountDue();

    HintAnimation* hints;
    std::function<void()> whenPaid;
    ImageNode* drawer;
    ImageNode* looseNote;
    Label* display;
    std::vector<Note> notes;
    const Note* held = nullptr;
    int amountDue = 0;
    bool opened = false;
};

} // namespace sunny
