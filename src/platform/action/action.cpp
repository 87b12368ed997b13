/*
 * Takes one playing through its begin, seeks and finish, and makes sure that nothing follows a
 * cancel.
 */
#include "platform/action/action.h"

namespace sunny {

bool Playback::advanceTo(Stage& stage, double seconds)
{
    if (state == State::Waiting && !stage.stopped) {
        state = State::Playing;
        playing->begin(stage);
    }
    // The stop is tested again because `begin` may itself have stopped the node.
    if (state != State::Playing || stage.stopped)
        return isOver();

    if (duration > 0 && seconds < duration - timeSlack) {
        playing->seek(stage, seconds);
        return false;
    }
    playing->finish(stage);
    state = State::Over;
    return true;
}

void Playback::cancel()
{
    if (state == State::Playing)
        playing->cancel();
    state = State::Over;
}

} // namespace sunny
