/*
 * Plays short clips on SDL_mixer channels and long sounds as its music, on behalf of sources that
 * can later stop or mute what they started. Opening the device and loading the sounds happens on a
 * thread of its own, so the constructor need not wait for it. Until that is done, `WhenOpen`
 * queues commands; afterwards it runs them at once, or drops them if there is no device. `mutex`
 * guards the state and the queue, and is held while a command runs, so commands from several
 * threads do not interleave.
 */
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
// Mix_GroupAvailable takes the same -1 to mean a free channel of any group.
constexpr int allChannels = -1;
// Counts repeats after the first playing, so 0 plays a sound once and -1 never ends.
constexpr int forever = -1;
constexpr std::uintmax_t largestClipInMemory = 1 << 20;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA would print a screenful of complaints.
void HushAlsa() {
    using Handler = decltype(&IgnoreComplaint);
    // Loaded by name at run time, so a system without ALSA merely skips the hushing.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreComplaint);
}

bool StartDriver() {
    HushAlsa();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

// Muting only turns the volume down: the sound runs on, and unmuting picks it up where it has got
// to by then.
int Volume(bool muted) {
    return muted ? 0 : MIX_MAX_VOLUME;
}

}  // namespace

struct Mixer::Track {
    explicit Track(Mix_Music* loaded) : music(loaded, Mix_FreeMusic) {}

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

// SDL's subsystems are not safe to start from two threads, so the driver starts here.
Mixer::Mixer(const Assets& assets) : hasDriver(StartDriver()) {
    opening = std::async(std::launch::async, &Mixer::Open, this, assets.Sounds());
}

Mixer::~Mixer() {
    FinishOpening();
    // Sounds must be freed before Mix_CloseAudio, and the device closed before SDL's audio
    // subsystem quits.
    clips.clear();
    tracks.clear();
    if (state == State::Open) Mix_CloseAudio();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open(const std::filesystem::path& folder) {
    const bool opened =
        hasDriver && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferSamples, nullptr, 0) == 0;
    if (opened) {
        Mix_AllocateChannels(channelCount);
        // Fills `clips` and `tracks` without the lock: until `state` changes below, commands are
        // queued and do not look at them.
        LoadClips(folder);
    } else {
        spdlog::info("There is no sound device, so the game is silent");
    }

    const std::scoped_lock lock(mutex);
    state = opened ? State::Open : State::Silent;
    // Running the queue under the same lock that sets `state` keeps the order: a command that
    // arrives now waits for the mutex and cannot overtake an earlier one.
    for (const auto& command : std::exchange(waiting, {})) {
        if (opened) command();
    }
    SDL_TLSCleanup();  // SDL frees a thread's error text by itself only if it started the thread.
}

void Mixer::LoadClips(const std::filesystem::path& folder) {
    std::error_code ignored;  // Whatever is not loaded is reported when it is played.
    for (const auto& file : std::filesystem::directory_iterator(folder, ignored)) {
        const std::filesystem::path& path = file.path();
        // Mix_LoadWAV decodes a whole file into memory, while music is decoded as it plays. A file
        // of exactly 1,048,576 bytes is still a clip. If the size cannot be read, file_size
        // returns the largest value, so the file is tried as music.
        if (file.file_size(ignored) > largestClipInMemory) {
            if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
                tracks[path.stem()] = std::make_unique<Track>(music);
            }
        } else if (Mix_Chunk* clip = Mix_LoadWAV(path.c_str())) {
            // Sounds are keyed by file name without extension, so "smash.wav" is played as
            // "smash".
            clips[path.stem()].reset(clip);
        }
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

// A channel keeps its last source after its clip ends, so `command` may also get idle channels.
void Mixer::ForChannelsOf(SourceId source, const std::function<void(int channel)>& command) const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (sources[channel] == source) command(channel);
    }
}

void Mixer::Play(const Playback& playback) {
    WhenOpen([this, playback] { Start(playback); });
}

void Mixer::Start(const Playback& playback) {
    if (const auto track = tracks.find(playback.clip); track != tracks.end()) {
        return StartTrack(*track->second, playback);
    }
    const auto clip = clips.find(playback.clip);
    if (clip == clips.end()) return spdlog::error("Cannot read the sound {}.wav", playback.clip);
    const int channel = Mix_GroupAvailable(allChannels);
    // With every channel busy the new sound is dropped, and those already playing go on.
    if (channel < 0) return;

    sources[channel] = playback.source;
    Mix_Volume(channel, Volume(playback.muted));
    Mix_PlayChannel(channel, clip->second.get(), playback.loop ? forever : 0);
    // Pausing affects only channels in use, so it has to follow Mix_PlayChannel. The clip then
    // starts when the mixer is resumed.
    if (suspended) Mix_Pause(channel);
}

// SDL_mixer plays one piece of music at a time, so a new track replaces the current one and
// `trackSource` needs to name only one owner.
void Mixer::StartTrack(const Track& track, const Playback& playback) {
    trackSource = playback.source;
    Mix_VolumeMusic(Volume(playback.muted));
    Mix_PlayMusic(track.music.get(), playback.loop ? forever : 0);
    if (suspended) Mix_PauseMusic();
}

void Mixer::Stop(SourceId source) {
    WhenOpen([this, source] {
        ForChannelsOf(source, Mix_HaltChannel);
        if (source == trackSource) Mix_HaltMusic();
    });
}

void Mixer::SetMuted(SourceId source, bool muted) {
    WhenOpen([this, source, volume = Volume(muted)] {
        ForChannelsOf(source, [volume](int channel) { Mix_Volume(channel, volume); });
        if (source == trackSource) Mix_VolumeMusic(volume);
    });
}

void Mixer::SetSuspended(bool value) {
    WhenOpen([this, value] {
        // Remembered so that sounds started while suspended are paused too.
        suspended = value;
        (suspended ? Mix_Pause : Mix_Resume)(allChannels);
        (suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
    });
}

}  // namespace platform
