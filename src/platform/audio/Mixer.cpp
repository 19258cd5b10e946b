#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
/// About 23 ms: short enough for a smash to sound when it is seen, long enough not to crackle.
constexpr int bufferSamples = 1024;
constexpr int allChannels = -1;
constexpr int forever = -1;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would print a screenful of complaints.
void HushAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreComplaint);
}

bool StartDriver() {
    HushAlsa();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void MuteChannel(int channel, bool muted) {
    Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace

// SDL's subsystems are not safe to start from two threads, so the driver starts here.
Mixer::Mixer(const Assets& assets) : hasDriver(StartDriver()) {
    opening = std::async(std::launch::async, &Mixer::Open, this, assets.Sounds());
}

Mixer::~Mixer() {
    FinishOpening();
    clips.clear();
    if (state == State::Open) Mix_CloseAudio();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open(const std::filesystem::path& folder) {
    const bool opened =
        hasDriver && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferSamples, nullptr, 0) == 0;
    if (opened) {
        Mix_AllocateChannels(channelCount);
        LoadClips(folder);
    } else {
        spdlog::info("There is no sound device, so the game is silent");
    }

    const std::scoped_lock lock(mutex);
    state = opened ? State::Open : State::Silent;
    for (const auto& command : std::exchange(waiting, {})) {
        if (opened) command();
    }
}

void Mixer::LoadClips(const std::filesystem::path& folder) {
    std::error_code ignored;  // Whatever is not loaded is reported when it is played.
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        if (Mix_Chunk* clip = Mix_LoadWAV(file.path().c_str())) clips[file.path().stem()].reset(clip);
    }
}

void Mixer::WhenOpen(std::function<void()> command) {
    const std::scoped_lock lock(mutex);
    if (state == State::Opening) {
        waiting.push_back(std::move(command));
    } else if (state == State::Open) {
        command();
    }
}

void Mixer::ForChannelsOf(SourceId source, std::function<void(int channel)> command) {
    WhenOpen([this, source, apply = std::move(command)] {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (sources[channel] == source) apply(channel);
        }
    });
}

void Mixer::Play(const Playback& playback) {
    WhenOpen([this, playback] { Start(playback); });
}

void Mixer::Start(const Playback& playback) {
    const auto clip = clips.find(playback.clip);
    if (clip == clips.end()) return spdlog::error("Cannot read the sound {}.wav", playback.clip);
    const int channel = Mix_GroupAvailable(allChannels);
    if (channel < 0) return;

    sources[channel] = playback.source;
    MuteChannel(channel, playback.muted);
    Mix_PlayChannel(channel, clip->second.get(), playback.loop ? forever : 0);
    if (suspended) Mix_Pause(channel);
}

void Mixer::Stop(SourceId source) {
    ForChannelsOf(source, Mix_HaltChannel);
}

void Mixer::SetMuted(SourceId source, bool muted) {
    ForChannelsOf(source, [muted](int channel) { MuteChannel(channel, muted); });
}

void Mixer::SetSuspended(bool value) {
    WhenOpen([this, value] {
        suspended = value;
        (suspended ? Mix_Pause : Mix_Resume)(allChannels);
    });
}

}  // namespace platform
