/*
 * Adds particle emitters to the scene and pairs the reward bursts with their sounds. A request
 * stores its kind and position in the two public fields, and `ResetTimer` reads them when it runs,
 * so a later change to the fields alters a burst that is still waiting.
 */
#include "kit/particle_setup.h"

#include "platform/audio/audio_player.h"
#include "platform/particles/particle_emitter.h"

namespace sunny {

ParticleEmitter* addEmitter(Node* parent, const std::string& definition, Point position, int drawOrder)
{
    auto* emitter = parent->add<ParticleEmitter>(drawOrder, definition);
    emitter->setPosition(position);
    return emitter;
}

void ParticleSetup::ResetParticle(bool phase, Point position, float delay)
{
    phaseFlag = phase;
    burstPosition = position;
    after(delay, &ParticleSetup::ResetTimer);
}

void ParticleSetup::burstAt(Point position)
{
    phaseFlag = false;
    burstPosition = position;
    ResetTimer();
}

void ParticleSetup::ResetTimer()
{
    if (phaseFlag) {
        playEffect("particle 2.mp3");
        // Confetti starts at the middle of the top edge, whatever `burstPosition` holds.
        addEmitter(this, "PhaseCompleteParticle.plist", {canvasCentre.x, canvasSize.height}, 9990);
    } else {
        playEffect("particle 1.mp3");
        addEmitter(this, "ToolCompleteParticle1.plist", burstPosition, 10000);
    }
}

} // namespace sunny
