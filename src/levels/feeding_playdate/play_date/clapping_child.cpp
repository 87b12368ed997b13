/*
 * Lays closed eyes and a laughing face over a body picture, and plays a clap across them.
 * `ClapAnimation` starts the sounds, the face and the body together and hides a held toy. The toy
 * comes back when the body's last frame is over.
 */
#include "levels/feeding_playdate/play_date/clapping_child.h"

#include "kit/custom_actions.h"
#include "kit/game_state.h"
#include "platform/audio/audio_player.h"
#include "platform/text.h"

namespace sunny {

Action blinking()
{
    return forever(hide(), wait(1.5f), show(), wait(0.25f));
}

ClappingChild::ClappingChild(std::string still, std::string_view pattern, Point position)
    : stillPicture(std::move(still)), posePattern(pattern), body(addImage(stillPicture, position))
{
    addImage(pictureOf(Pose::EyesClosed), position)->run(blinking());
    laughingFace = addImage(pictureOf(Pose::Laughing), position);
    laughingFace->setVisible(false);
}

void ClappingChild::ClapAnimation()
{
    playEffect("baby_laugh_02.mp3");
    showHeldToy(false);
    laughingFace->run(chain(sound("clap_02.mp3"), wait(0.6f), sound("clap_02.mp3")));
    laughingFace->run(chain(show(), wait(1.5f), hide()));

    const std::string apart = pictureOf(Pose::HandsApart);
    const std::string joined = pictureOf(Pose::HandsTogether);
    // Five pictures of 0.3 seconds make 1.5, the time for which the laughing face stays up.
    body->run(chain(frames({apart, joined, apart, joined, stillPicture}, 0.3f), call([this] {
                        // Ends every effect that still sounds, not just the clapping.
                        stopAllEffects();
                        showHeldToy(true);
                    })));
}

std::string ClappingChild::pictureOf(Pose pose) const
{
    return named(posePattern, Selected_Character, static_cast<int>(pose));
}

void ClappingChild::showHeldToy(bool shown)
{
    if (heldToy)
        heldToy->setVisible(shown);
}

} // namespace sunny
