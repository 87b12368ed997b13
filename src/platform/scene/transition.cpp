/*
 * Covers the screen with a black quad whose opacity rises in the first half of the time and falls
 * in the second: a fade of 1 s darkens for 0.5 s, then clears for 0.5 s.
 */
#include "platform/scene/transition.h"

#include "platform/action/actions.h"
#include "platform/render/draw_list.h"

namespace sunny {
namespace {

class PlainFade : public Transition {
public:
    explicit PlainFade(float seconds) : Transition(seconds)
    {
        setOpacity(0);
        run(chain(fadeIn(seconds / 2), fadeOut(seconds / 2)));
    }

protected:
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override
    {
        list.addQuad(nullptr, Blend::Normal, toCanvas, ownBox(), premultiplied(black, opacity));
    }
};

} // namespace

std::unique_ptr<Transition> plainFade(float seconds)
{
    return std::make_unique<PlainFade>(seconds);
}

} // namespace sunny
