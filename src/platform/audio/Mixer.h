#pragma once

#include <array>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "platform/system/Assets.h"
#include "platform/system/Sdl.h"

namespace platform {

/// Plays the game's sounds, or without a sound device ignores them. The device can take long to open, so
/// that is done in the background, and what is asked for meanwhile follows in order.
class Mixer : public engine::AudioOutput {
public:
    explicit Mixer(const Assets& assets);
    ~Mixer() override;

    /// Returns once the device is open, or known to be missing.
    void FinishOpening() const { opening.wait(); }

    /// With every channel busy the new clip is left out: none that is playing is cut off.
    void Play(const Playback& playback) override;
    void Stop(SourceId source) override;
    void SetMuted(SourceId source, bool muted) override;
    void SetSuspended(bool value) override;

private:
    enum class State { Opening, Open, Silent };
    struct Track;

    static constexpr int channelCount = 32;

    void Open(const std::filesystem::path& folder);
    void LoadClips(const std::filesystem::path& folder);
    void WhenOpen(std::function<void()> command);
    void ForChannelsOf(SourceId source, const std::function<void(int channel)>& command) const;
    void Start(const Playback& playback);
    void StartTrack(const Track& track, const Playback& playback);

    const bool hasDriver;
    std::mutex mutex;
    State state = State::Opening;
    std::vector<std::function<void()>> waiting;

    std::map<std::string, Owned<Mix_Chunk>> clips;
    /// Long clips, which are read from their files as they play, one at a time.
    std::map<std::string, std::unique_ptr<Track>> tracks;
    /// Who played last on each channel, and who played the last track.
    std::array<SourceId, channelCount> sources{};
    SourceId trackSource = nullptr;
    bool suspended = false;
    std::future<void> opening;
};

}  // namespace platform
