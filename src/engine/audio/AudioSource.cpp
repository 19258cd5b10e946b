/*
 * Sends playback requests to the world's audio output, with this component's address as the
 * source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"

namespace engine {

void AudioSource::Play() {
    AudioOutput* output = GetWorld().audio;
    if (!output) return;
    // A source can sound several clips at once, so the old ones must end first.
    output->Stop(this);
    output->Play({this, clip, loop, muted});
}

void AudioSource::PlayOnce(const std::string& oneClip) {
    if (AudioOutput* output = GetWorld().audio) output->Play({this, oneClip, false, muted});
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    if (AudioOutput* output = GetWorld().audio) output->SetMuted(this, muted);
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

}  // namespace engine
