// AudioSystem: the headless audio backend of one runtime. It knows every enabled source and listener, keeps
// the listener's master volume and pause, advances playback each frame by real time, and lists the voices
// being heard so that tests (and later a real output) can read exactly what plays. It lives in the
// runtime's persistent scene, so sources kept across scene loads go on playing.
#pragma once

#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public SceneSystem {
public:
    // The system of the current runtime; without one, a process-wide stand-in.
    static AudioSystem& Current();

    void Animate(float deltaTime) override;

    // Every voice heard now, sources in the order they were enabled.
    std::vector<AudioVoice> voices() const;
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // The first enabled listener, or none.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

    // Called by the components as they are enabled and disabled.
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Add(AudioListener* listener);
    void Remove(AudioListener* listener);

private:
    std::vector<AudioSource*> sources_;
    bool advancing_ = false;  // inside Animate's pass over the sources
    std::vector<AudioListener*> listeners_;
};

}  // namespace engine
