// The layer that rewards a finished step with a burst of stars, and a finished phase with confetti.
#pragma once

#include "platform/scene/layer.h"

namespace sunny {

class ParticleEmitter;

ParticleEmitter* addEmitter(Node* parent, const std::string& definition, Point position, int drawOrder = 0);

class ParticleSetup : public Layer {
public:
    /// Asks for a burst after `delay`, in place of any that is still waiting. A phase's burst ignores the position.
    void ResetParticle(bool phase, Point position, float delay);
    /// Plays the small burst at once.
    void burstAt(Point position);
    /// Plays at once the burst that the two fields describe.
    void ResetTimer();

    bool phaseFlag = false;
    Point burstPosition;
};

} // namespace sunny
