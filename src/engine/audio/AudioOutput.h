#pragma once

#include <string>

namespace engine {

/// Where sound comes out. A source is known by its address, and may have several clips sounding at once.
class AudioOutput {
public:
    using SourceId = const void*;

    struct Playback {
        SourceId source;
        /// The clip's name, without folder or extension.
        std::string clip;
        bool loop;
        bool muted;
    };

    virtual ~AudioOutput() = default;

    virtual void Play(const Playback& playback) = 0;
    virtual void Stop(SourceId source) = 0;
    /// Muted clips play on, unheard.
    virtual void SetMuted(SourceId source, bool muted) = 0;
    /// Holds everything where it is, or lets it go on.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace engine
