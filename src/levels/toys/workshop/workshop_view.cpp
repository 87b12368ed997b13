/*
 * Passes a node into the child's hand with pickUp and out of it with putToWork, and keeps the
 * pointing hand in step.
 */
#include "levels/toys/workshop/workshop_view.h"

namespace sunny {

Action soleSound(std::string_view effect)
{
    // The silencing must come first, or it would stop the new effect too.
    return chain(call(stopAllEffects), sound(effect));
}

Action moveAlong(std::span<const Point> path)
{
    std::vector<Action> moves;
    for (const Point point : path)
        moves.push_back(moveTo(point, 0.5f));
    return chain(std::move(moves));
}

WorkshopView::WorkshopView(std::string_view name, const std::string& analyticsName, int hintOrder) : LevelView(name)
{
    announce(analyticsName);
    storeRectAds();
    settingPanel = add<SettingPanel>(50);
    hint = add<Hint>(hintOrder);
    particles = add<ParticleSetup>(hintOrder);
}

void WorkshopView::pickUp(ImageNode* thing, Point home, Point grip)
{
    playEffect("tool_pick_up.mp3");
    // A thing still gliding back would otherwise go on moving in the hand, and its closing
    // callback would still run.
    thing->stopActions();
    drag.pickUp(thing, home, grip);
}

void WorkshopView::pointAt(Point spot, float rotation, float delay)
{
    hint->HideHandHint();
    hint->handSprite->setRotation(rotation);
    hint->TwoWayHint(delay, spot + Point{100, 0}, spot + Point{80, 0});
}

ImageNode* WorkshopView::putToWork()
{
    playEffect("put.mp3");
    hint->HideHandHint();
    return drag.release();
}

} // namespace sunny
