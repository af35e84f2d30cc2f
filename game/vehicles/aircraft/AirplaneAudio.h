// AirplaneAudio: an airplane's engine and wind sound while it flies (both start when a pilot takes it
// and stop when he leaves): the engine's pitch and volume follow its power and speed, the wind's the
// plane's speed through the air; and its crash sound.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Rigidbody;
}

namespace game {

class IAirplaneController;

class AirplaneAudio : public engine::MonoBehaviour {
public:
    engine::Ref<engine::AudioSource> m_EngineAudio;
    float m_EngineMinThrottlePitch = 0.4f;
    float m_EngineMaxThrottlePitch = 2.0f;
    float m_EngineFwdSpeedMultiplier = 0.002f;
    engine::Ref<engine::AudioSource> m_WindAudio;
    float m_WindBasePitch = 0.2f;
    float m_WindSpeedPitchFactor = 0.004f;
    float m_WindMaxSpeedVolume = 100.0f;
    engine::Ref<engine::AudioSource> m_CrashAudio;

    void PlayCrashSound();
    bool IsRunning() const { return m_IsRunning; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AirplaneAudio>& t);

private:
    IAirplaneController* m_Controller = nullptr;
    engine::Ref<engine::Component> m_ControllerComponent;
    engine::Ref<engine::Rigidbody> body;
    float m_EngineInitialVolume = 1.0f;
    float m_WindInitialVolume = 1.0f;
    bool m_IsRunning = false;
};

}  // namespace game
