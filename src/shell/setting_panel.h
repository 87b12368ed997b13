// The buttons in the top corners of a level screen: home, and in two levels done. The panel is a child of its screen.
#pragma once

#include "platform/scene/button_group.h"
#include "platform/scene/scene_runner.h"

namespace sunny {

class SettingPanel : public Layer {
public:
    /// Home leads to the level map, unless one of the next two says otherwise.
    SettingPanel();

    /// For an activity of a hub: home leads back there, at once.
    void returnTo(SceneMaker hub);
    /// For a sub-layer: home calls `onTap`, and when the button has bounced removes the sub-layer and calls `onGone`.
    void closeSubLayer(std::function<void()> onTap, std::function<void()> onGone);

    /// Adds the done button, which works once. It is hidden until `autoOpenSettingPanel` if `waiting`.
    void addDoneButton(std::function<void()> onDone, bool waiting);
    void autoOpenSettingPanel();
    /// Invites the child to leave: after half a second the home button pulses without end.
    void pulseHome();
    /// For a screen that is not squashed itself: keeps the home and done buttons round in the tall window.
    void squashButtons();

    ButtonGroup* const buttonGroup;
    /// Two buttons in one place, the copy on top.
    ImageButton* const homeButton;
    ImageButton* const homeButtonCopy;
    ImageButton* doneButton = nullptr;

private:
    ImageButton* addHomeButton(std::string_view picture);
    void onHome(ImageButton& sender);
    void finish();
    void Navigation();
    void RemoveParent();

    SceneMaker hub;
    std::function<void()> onSubLayerTap;
    std::function<void()> onSubLayerGone;
    std::function<void()> onDone;
};

} // namespace sunny
