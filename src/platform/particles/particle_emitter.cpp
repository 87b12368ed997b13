/*
 * Simulates a stream of particles described by a recipe and draws each as a tinted quad. update()
 * ages and moves the living, removes the dead and then adds births; draw() works out size, turn
 * and opacity from each particle's age and changes nothing. restart() clears the particles and
 * begins the emission again.
 */
#include "platform/particles/particle_emitter.h"

#include "platform/random.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_cache.h"

#include <algorithm>

namespace sunny {
namespace {

float pick(ParticleRecipe::Varied value)
{
    return value.middle + value.spread * randomReal(-1, 1);
}

} // namespace

ParticleEmitter::ParticleEmitter(std::string_view plistName) : recipe(ParticleRecipe::load(std::string(plistName)))
{
    if (!recipe.picture.empty())
        picture = pictures().get(recipe.picture);
}

void ParticleEmitter::restart()
{
    particles.clear();
    elapsed = 0;
    owed = 0;
    emitting = true;
}

void ParticleEmitter::update(float seconds)
{
    for (Particle& particle : particles)
        advance(particle, seconds);
    // Done before emit(), so the places of the dead are free for this frame's births.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting)
        emit(seconds);
}

void ParticleEmitter::emit(float seconds)
{
    // A negative duration never ends.
    const bool endsNow = recipe.duration >= 0 && elapsed + seconds >= recipe.duration;
    // Fractions of a birth carry over. At rate 100 and frames of 0.016 s, the first owes 1.6,
    // bears 1 and keeps 0.6; the next owes 2.2 and bears 2. The last frame counts only the time
    // left.
    owed += recipe.rate * (endsNow ? recipe.duration - elapsed : seconds);
    elapsed += seconds;
    emitting = !endsNow;

    // No later frame can pay the rest at the end, so it is rounded: 0.999 left by float error
    // still gives a particle.
    const float due = endsNow ? std::round(owed) : std::floor(owed);
    owed -= due;
    // Births beyond the cap are dropped, not owed, so no burst follows when room appears. The cap
    // also keeps the unsigned subtraction from wrapping.
    const std::size_t births = std::min(static_cast<std::size_t>(std::max(due, 0.f)), recipe.count - particles.size());
    for (std::size_t i = 0; i < births; ++i) {
        // Births are spread over the frame, or a fast stream would come out in rows.
        advance(particles.emplace_back(newParticle()), seconds * randomReal());
    }
}

ParticleEmitter::Particle ParticleEmitter::newParticle() const
{
    constexpr float shortestLife = 0.01f;
    const float heading = radians(pick(recipe.direction));

    Particle particle;
    // The birthplace is fixed in canvas coordinates, so particles stay behind when the emitter
    // moves.
    particle.source = toCanvas({});
    particle.offset = {pick(recipe.x), pick(recipe.y)};
    particle.velocity = Point{std::cos(heading), std::sin(heading)} * pick(recipe.speed);
    // The floor keeps draw() from dividing by a life of zero.
    particle.life = std::max(pick(recipe.life), shortestLife);
    particle.startSize = std::max(pick(recipe.size), 0.f);
    particle.endSize = recipe.endSize ? std::max(pick(*recipe.endSize), 0.f) : particle.startSize;
    particle.rotation = pick(recipe.rotation);
    particle.spin = pick(recipe.spin);
    particle.color = randomOf(recipe.colors);
    return particle;
}

void ParticleEmitter::advance(Particle& particle, float seconds) const
{
    particle.age += seconds;
    // Exponential drag slows a particle equally whether a second is one step or many.
    particle.velocity = particle.velocity * std::exp(-recipe.drag * seconds) + recipe.gravity * seconds;
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

float ParticleEmitter::opacityAt(float shareOfLife) const
{
    // With fadeIn 0.2, a share of 0.1 gives half opacity. A length of 0 gives 1 without dividing.
    const auto ramp = [](float done, float length) { return done < length ? done / length : 1; };
    return recipe.opacity * ramp(shareOfLife, recipe.fadeIn) * ramp(1 - shareOfLife, recipe.fadeOut);
}

void ParticleEmitter::draw(DrawList& list, const Affine& toCanvas, std::uint8_t opacity) const
{
    if (!picture)
        return;
    const float tallness = picture->size.height / picture->size.width;
    const Rect unitBox{-0.5f, -tallness / 2, 1, tallness};

    for (const Particle& particle : particles) {
        // A newborn with a very short life can be past its end before the next update removes it.
        const float share = std::min(particle.age / particle.life, 1.f);
        const float across = std::lerp(particle.startSize, particle.endSize, share);
        const float cosine = std::cos(radians(particle.rotation)) * across;
        const float sine = std::sin(radians(particle.rotation)) * across;
        // The minus sign on b makes positive angles turn clockwise with y up.
        const Affine inEmitter{cosine, -sine, sine, cosine, particle.offset.x, particle.offset.y};
        // Turn and scale follow the emitter as it is now; only the position is kept from birth.
        const Affine atBirth{toCanvas.a, toCanvas.b, toCanvas.c, toCanvas.d, particle.source.x, particle.source.y};
        const auto faded = static_cast<std::uint8_t>(static_cast<float>(opacity) * opacityAt(share));

        list.addQuad(picture, recipe.glow ? Blend::Additive : Blend::Normal, atBirth * inEmitter, unitBox,
                     premultiplied(particle.color, faded));
    }
}

} // namespace sunny
