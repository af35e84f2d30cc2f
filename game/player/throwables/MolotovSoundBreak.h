// MolotovSoundBreak: on the molotov's fire, the glass breaking (one of three clips) and, 0.3 s later, the
// fire catching.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

class MolotovSoundBreak : public engine::MonoBehaviour {
public:
    static constexpr float FireDelay = 0.3f;

    // One of the first three plays.
    std::vector<std::shared_ptr<engine::AudioClip>> impactsGlass;
    std::shared_ptr<engine::AudioClip> Fire;

    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<MolotovSoundBreak>& t);

private:
    // Runtime state
    engine::Ref<engine::AudioSource> audioSource;
    float fireAt = -1.0f;
};

}  // namespace game
