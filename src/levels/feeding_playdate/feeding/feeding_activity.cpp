/*
 * Holds the ways back to the hub: a finished dish is entered in isviewcomplete, while leaving
 * early adds nothing to it.
 */
#include "levels/feeding_playdate/feeding/feeding_activity.h"

#include "levels/feeding_playdate/feeding/feed_view_selection.h"

namespace sunny {

void FeedingActivity::addHomeButton()
{
    isSubView = true;
    settingPanel = add<SettingPanel>(50);
    settingPanel->returnTo(createScene<FeedView_Selection>);
}

void FeedingActivity::serve(Dish dish)
{
    isSubView = false;
    // Has to happen before the hub is created, because its constructor reads the set.
    isviewcomplete.insert(dish);
    scenes().replace(createScene<FeedView_Selection>);
}

void FeedingActivity::leaveUnfinished()
{
    stopTimers();
    isSubView = false;
    scenes().replace(createScene<FeedView_Selection>, roundFade(0.5f));
}

void FeedingActivity::say(float delay, std::string_view line, float seconds)
{
    run(chain(wait(delay), soundFor(line, seconds)));
}

void FeedingActivity::onKeyReleased()
{
    halt();
    leaveUnfinished();
}

} // namespace sunny
