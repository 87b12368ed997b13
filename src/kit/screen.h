// The base of every screen and sub-layer. Including it brings in what all of them are written with.
#pragma once

#include "kit/custom_actions.h"
#include "kit/game_state.h"
#include "kit/round_transition.h"
#include "platform/audio/audio_player.h"
#include "platform/input/input_dispatcher.h"
#include "platform/random.h"
#include "platform/scene/image_node.h"
#include "platform/scene/scene_runner.h"
#include "platform/text.h"

namespace sunny {

/// The click of a button.
void TapSound();
/// Silences the music and the effects if they are switched off.
void applySoundSwitches();

class Screen : public Layer {
public:
    /// The screen's class, as the log and the walkthroughs call it.
    const std::string_view name;

protected:
    explicit Screen(std::string_view name);

    /// Sends the analytics name, and tells the host that this is not the home screen and has no more-games button.
    static void announce(const std::string& analyticsName);

    /// Timer callbacks that most screens arm.
    void EnabledKeyBack() { listenForKeys(); }
    void Touch_Enable() { input().enable(); }

    /// Undoes the stretch of the tall window for all but the background, which is stretched on to fill it.
    void squashForTallWindow(Node* background);
};

} // namespace sunny
