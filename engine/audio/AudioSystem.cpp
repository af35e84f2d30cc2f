#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioSystem& AudioSystem::Current() {
    if (Runtime* runtime = Runtime::Current())
        return runtime->persistentScene().System<AudioSystem>();
    static AudioSystem standIn;
    return standIn;
}

void AudioSystem::Animate(float deltaTime) {
    (void)deltaTime;  // audio runs in real time, not game time
    const TimeState& t = scene()->runtime().time();
    // A source may remove itself or others during the pass: their slots are emptied and dropped after it;
    // sources added during it wait for the next frame.
    advancing_ = true;
    const size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i)
        if (AudioSource* source = sources_[i])
            source->Advance(t.unscaledDeltaTime, t.frameCount, listenerPaused);
    advancing_ = false;
    std::erase(sources_, nullptr);
}

std::vector<AudioVoice> AudioSystem::voices() const {
    std::vector<AudioVoice> out;
    for (const AudioSource* source : sources_)
        source->CollectVoices(out, listenerVolume);
    return out;
}

void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    if (!advancing_) {
        std::erase(sources_, source);
        return;
    }
    std::replace(sources_.begin(), sources_.end(), source, static_cast<AudioSource*>(nullptr));
}

void AudioSystem::Add(AudioListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void AudioSystem::Remove(AudioListener* listener) {
    std::erase(listeners_, listener);
}

}  // namespace engine
