/*
 * Runs particles from birth to death. Enabling clears them and throws the burst; a frame then ages
 * them, removes the spent ones and emits what the rate owes. Drawing works out place, turn, scale
 * and fade from the age and the values drawn at birth.
 */
#include "engine/drawing/ParticleEffect.h"

#include "engine/core/World.h"
#include "engine/drawing/DrawContext.h"

namespace engine {
namespace {

/// The share of its life at which a particle begins to fade.
constexpr float fadeStart = 0.6F;

}  // namespace

void ParticleEffect::OnEnable() {
    particles.clear();
    for (int count = 0; count < settings.burst; ++count) Emit();
}

void ParticleEffect::OnFrame() {
    const float delta = GetClock().Delta();
    for (Particle& particle : particles) particle.age += delta;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The fraction carries over: 6 a second at 0.25 seconds a frame owes 1.5, so one frame emits 1
    // and the next 2.
    for (owed += settings.perSecond * delta; owed >= 1; owed -= 1) Emit();
    // A stream can be empty between emissions, so it must not end here.
    if (particles.empty() && settings.perSecond == 0) Object().Destroy();
}

void ParticleEffect::Emit() {
    Random& random = GetWorld().cosmeticRandom;
    const auto draw = [&](Range range) { return random.Range(range.low, range.high); };
    const float direction = glm::radians(draw(settings.direction));
    // The sprite pointer stays valid because the settings are const.
    particles.push_back(
        {.sprite = &settings.sprites[random.Range(0, static_cast<int>(settings.sprites.size()))],
         .velocity = Vec2(glm::cos(direction), glm::sin(direction)) * draw(settings.speed),
         .spin = draw({-settings.spin, settings.spin}),
         .lifetime = draw(settings.lifetime)});
}

void ParticleEffect::OnDraw(DrawContext& context) {
    for (const Particle& particle : particles) {
        const float age = particle.age;
        const float progress = age / particle.lifetime;
        const Vec2 position = particle.velocity * age - Vec2(0, settings.gravity * age * age / 2);
        const float scale = glm::mix(settings.growth.low, settings.growth.high, progress);
        // Opaque up to 0.6 of its life; at 0.8, halfway through the fade, alpha is 0.5.
        const Color fade(1, 1, 1, 1 - glm::smoothstep(fadeStart, 1.0F, progress));
        context.DrawSprite(*particle.sprite, settings.size, fade,
                           MakeAffine(position, particle.spin * age, Vec2(scale)));
    }
}

}  // namespace engine
