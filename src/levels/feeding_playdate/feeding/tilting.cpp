/*
 * Turns and moves a jug picture in answer to tilt readings, and rocks an arrow that asks for the
 * tilt. The jug starts far off stage, `arrive` brings it in, and repeated `lean` calls add to its
 * rotation until the result says that the water runs out. `holdAt` drops that lean and starts
 * afresh at another place.
 */
#include "levels/feeding_playdate/feeding/tilting.h"

#include "kit/custom_actions.h"
#include "platform/action/actions.h"

namespace sunny {
namespace {

constexpr float spillingAngle = -67;

Action nudge(float tilt)
{
    return rotateBy(10 * tilt, 0.01f);
}

} // namespace

TiltArrow::TiltArrow(Point position) : ImageNode("Common_ACcarrow .png")
{
    setPosition(position);
    setVisible(false);
    run(forever(rotateTo(-10, 1), rotateTo(10, 1)));
}

void TiltArrow::dismiss()
{
    cancel(&TiltArrow::reveal);
    setVisible(false);
}

WaterJug::WaterJug() : ImageNode("FV_waterjuicejug.png")
{
    setPosition({15000, 623});
}

void WaterJug::arrive(float delay)
{
    run(chain(wait(delay), moveTo({626, 602}, 0.5f)));
}

bool WaterJug::lean(float tilt)
{
    // Below `firmTilt` both tests pass, so a reading of -0.25 turns the jug by two nudges of -2.5
    // degrees.
    if (tilt < slightTilt)
        run(nudge(tilt));
    if (tilt < firmTilt)
        run(nudge(tilt));
    return tilt <= sharpTilt || rotation() <= spillingAngle;
}

void WaterJug::holdAt(Point position, float tilt, float seconds, std::function<void()> onGone)
{
    stopActions();
    setPosition(position);
    setRotation(0);
    run(nudge(tilt));
    run(chain(wait(seconds), moveTo({2000, 623}, 0.45f), call(std::move(onGone))));
}

void WaterJug::pour(ImageNode* stream, Node* sounding, const Pouring& pouring)
{
    run(frames("FV_jugwaterani0{}.png", 1, 6, pouring.secondsPerJugFrame));
    stream->run(chain(
        show(), repeat(pouring.ripples, frames("FV_wateranimation{}.png", 1, 2, pouring.secondsPerRipple)), hide()));
    sounding->run(loopFor("Water pour in bottle.mp3", 1.85f));
}

} // namespace sunny
