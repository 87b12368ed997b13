// A node that throws particles from its position, starting at once. Moving it leaves the living particles behind.
// particle_recipe.h lists the keys of its property list.
#pragma once

#include "platform/particles/particle_recipe.h"
#include "platform/render/graphics.h"
#include "platform/scene/node.h"

namespace sunny {

class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(std::string_view plistName);

    /// Throws no more; the living particles run their course.
    void stop() { emitting = false; }
    /// Drops the living particles and starts from the beginning.
    void restart();
    /// Emits until stopped, whatever duration the file gives.
    void setEndless() { recipe.duration = -1; }

    bool isEmitting() const { return emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const override;

private:
    struct Particle {
        Point source; // where the emitter stood on the canvas at its birth
        Point offset; // from there, in the emitter's own units
        Point velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void emit(float seconds);
    Particle newParticle() const;
    void advance(Particle& particle, float seconds) const;
    float opacityAt(float shareOfLife) const;

    ParticleRecipe recipe;
    Picture picture;
    std::vector<Particle> particles;
    float elapsed = 0; // seconds
    float owed = 0;    // the fraction of a particle left over from the last frame
    bool emitting = true;
};

} // namespace sunny
