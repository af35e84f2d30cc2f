// SkateboardAudio: the board's sounds: the rolling loop, louder and higher with speed and silent in the air;
// the jump and landing sounds (animation events of the board's clips) and a crash sound when the rider is
// thrown off. On only while the player rides.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

class PlayerSkateboardController;
class StreetVehicleCrasher;

class SkateboardAudio : public engine::MonoBehaviour {
public:
    float maxVolume = 0.7f;
    float maxVolumeSpeed = 10.0f;
    float minPitch = 0.8f;
    float maxPitch = 1.5f;
    float minSpeed = 1.0f;
    float maxSpeed = 5.0f;
    engine::Ref<engine::AudioSource> jumpAudioSource;
    std::shared_ptr<engine::AudioClip> jumpSound;
    std::shared_ptr<engine::AudioClip> landSound;
    std::vector<std::shared_ptr<engine::AudioClip>> crashSounds;

    engine::AudioSource* LoopSource() const { return loopSource.get(); }

    // Animation events and the crasher's event.
    void OnJump();
    void OnLand();
    void OnCrash();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<SkateboardAudio>& t);

private:
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<engine::AudioSource> loopSource;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<PlayerSkateboardController> controller;
    engine::Ref<StreetVehicleCrasher> crasher;
};

}  // namespace game
