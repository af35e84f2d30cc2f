// WingsAudio: the sound of a winged character's wings, played by the wing-beat animation's event.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class WingsAudio : public engine::MonoBehaviour {
public:
    void Awake() override;
    // Animation event: one beat of the wings.
    void OnSound();

    static void Describe(engine::TypeBuilder<WingsAudio>& t);

private:
    // Runtime state
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
