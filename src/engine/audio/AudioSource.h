#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

/// Plays clips by name. Without an audio output it does the same in silence.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool playOnStart = false;

    /// Plays `clip` from its start, in place of whatever this source was playing.
    void Play();
    /// Plays a clip once, on top of whatever this source is playing.
    void PlayOnce(const std::string& oneClip);

    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    void OnStart() override;

private:
    bool muted = false;
};

}  // namespace engine
