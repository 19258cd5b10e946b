#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/drawing/Image.h"

namespace engine {

/// Flips the sprite of the `Image` on its object, in scaled time. One clip loops; a trigger plays the clip
/// of its name once over it.
class Animator : public Component {
public:
    struct Clip {
        std::vector<std::string> sprites;
        float secondsPerSprite = 1;
    };

    Animator(std::map<std::string, Clip> namedClips, const std::string& firstLoop);

    void Loop(const std::string& name) { looping = &clips.at(name); }
    void SetTrigger(const std::string& name);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    const std::map<std::string, Clip> clips;
    const Clip* looping;
    const Clip* triggered = nullptr;
    float elapsed = 0;
    Ref<Image> image;
};

}  // namespace engine
