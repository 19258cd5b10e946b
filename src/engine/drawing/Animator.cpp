/*
 * Turns elapsed time into a sprite name late in the frame, from one timer that the looping and the
 * triggered clip share.
 */
#include "engine/drawing/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"

namespace engine {

Animator::Animator(std::map<std::string, Clip> namedClips, const std::string& firstLoop)
    : clips(std::move(namedClips)), looping(&clips.at(firstLoop)) {}

void Animator::SetTrigger(const std::string& name) {
    triggered = &clips.at(name);
    elapsed = 0;
}

void Animator::OnCreate() {
    image = Object().Get<Image>();
    image->sprite = looping->sprites.front();
}

void Animator::OnLateFrame() {
    elapsed += GetClock().Delta();
    const auto spritesShown = [this](const Clip& clip) {
        return static_cast<size_t>(elapsed / clip.secondsPerSprite);
    };
    // With 3 sprites of 0.5 seconds the trigger ends at 1.5. The timer runs on, so a loop of 4
    // such sprites continues at index 3.
    if (triggered && spritesShown(*triggered) >= triggered->sprites.size()) triggered = nullptr;

    const Clip& clip = triggered ? *triggered : *looping;
    image->sprite = clip.sprites[spritesShown(clip) % clip.sprites.size()];
}

}  // namespace engine
