// What the screens behind the feeding hub share: the ways back to it, with a finished dish or without.
#pragma once

#include "levels/common/level_view.h"

#include <set>

namespace sunny {

enum class Dish { Milk, Juice, Food };

/// The dishes that are ready and that the hub has yet to serve.
inline std::set<Dish> isviewcomplete;

class FeedingActivity : public LevelView {
protected:
    using LevelView::LevelView;

    /// Marks the screen as a sub-view and adds a settings panel whose home button leads to the hub.
    void addHomeButton();
    void serve(Dish dish);
    void leaveUnfinished();
    /// A voice line after `delay`, cut off after `seconds`; both in seconds.
    void say(float delay, std::string_view line, float seconds);

    void onKeyReleased() override;
};

} // namespace sunny
