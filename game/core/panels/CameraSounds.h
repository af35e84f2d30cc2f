// CameraSounds: plays one-shot sounds on the camera's child "Sounds" (the wanted-level alarm, the ATM
// and hacking screens).
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class CameraSounds : public engine::MonoBehaviour {
public:
    void Awake() override;

    engine::AudioSource* AudioSource() const { return audioSource.get(); }
    void SetAudioSource(engine::AudioSource* source) { audioSource = source; }

    // Does nothing without a source.
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip);

private:
    // Runtime state
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
