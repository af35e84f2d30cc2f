// JetControl: one jet flame of a mech's jetpack: shown with its sound while active, hidden otherwise.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class JetControl : public engine::MonoBehaviour {
public:
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) {
        isActive = active;
        gameObject()->SetActive(active);
        if (!audioSource)
            return;
        if (active)
            audioSource->Play();
        else
            audioSource->Stop();
    }

    void Awake() override {
        audioSource = GetComponent<engine::AudioSource>();
        gameObject()->SetActive(false);
    }

    static void Describe(engine::TypeBuilder<JetControl>&) {}

private:
    engine::Ref<engine::AudioSource> audioSource;
    bool isActive = false;
};

}  // namespace game
