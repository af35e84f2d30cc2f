// AudioButton: a button that plays the sound of the audio source on its object when clicked. A button whose
// click hides it (the menu's Play, Options, the shops) has a silent source by then: its sound plays from a
// short-lived object of its own instead.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioButton : public engine::MonoBehaviour {
public:
    void Start() override;
    void PlaySound();

    static void Describe(engine::TypeBuilder<AudioButton>& t);

private:
    // Runtime state
    engine::Ref<engine::AudioSource> Audio;
};

}  // namespace game
