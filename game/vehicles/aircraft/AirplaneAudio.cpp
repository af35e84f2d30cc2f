#include "game/vehicles/aircraft/AirplaneAudio.h"

#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/aircraft/IAirplaneController.h"

namespace game {

using engine::Mathf;

void AirplaneAudio::Describe(engine::TypeBuilder<AirplaneAudio>& t) {
    using Self = AirplaneAudio;
    engine::Field(t, "m_EngineAudio", &Self::m_EngineAudio);
    engine::Field(t, "m_EngineMinThrottlePitch", &Self::m_EngineMinThrottlePitch);
    engine::Field(t, "m_EngineMaxThrottlePitch", &Self::m_EngineMaxThrottlePitch);
    engine::Field(t, "m_EngineFwdSpeedMultiplier", &Self::m_EngineFwdSpeedMultiplier);
    engine::Field(t, "m_WindAudio", &Self::m_WindAudio);
    engine::Field(t, "m_WindBasePitch", &Self::m_WindBasePitch);
    engine::Field(t, "m_WindSpeedPitchFactor", &Self::m_WindSpeedPitchFactor);
    engine::Field(t, "m_WindMaxSpeedVolume", &Self::m_WindMaxSpeedVolume);
    engine::Field(t, "m_CrashAudio", &Self::m_CrashAudio);
}

void AirplaneAudio::Awake() {
    m_Controller = GetComponent<IAirplaneController>();
    m_ControllerComponent = dynamic_cast<engine::Component*>(m_Controller);
    body = GetComponent<engine::Rigidbody>();
    if (m_EngineAudio)
        m_EngineInitialVolume = m_EngineAudio->volume();
    if (m_WindAudio)
        m_WindInitialVolume = m_WindAudio->volume();
}

void AirplaneAudio::PlayCrashSound() {
    if (m_CrashAudio && !m_CrashAudio->isPlaying())
        m_CrashAudio->Play();
}

void AirplaneAudio::Update() {
    const IAirplaneController* controller = m_ControllerComponent ? m_Controller : nullptr;
    const bool running = controller && controller->IsActive();
    if (running != m_IsRunning) {
        m_IsRunning = running;
        for (engine::AudioSource* source : {m_EngineAudio.get(), m_WindAudio.get()}) {
            if (!source)
                continue;
            if (running)
                source->Play();
            else
                source->Stop();
        }
    }
    if (!m_IsRunning)
        return;
    const float power = controller->GetEnginePower();
    const float maxPower = controller->MaxEnginePower();
    if (m_EngineAudio) {
        m_EngineAudio->SetPitch(Mathf::Lerp(m_EngineMinThrottlePitch, m_EngineMaxThrottlePitch,
                                            Mathf::InverseLerp(0.0f, maxPower, power)) +
                                controller->GetForwardSpeed() * m_EngineFwdSpeedMultiplier);
        m_EngineAudio->SetVolume(Mathf::InverseLerp(0.0f, maxPower * m_EngineInitialVolume, power));
    }
    if (m_WindAudio) {
        // An AI plane's kinematic body has no speed of its own: its route follower's speed stands in.
        const float speed =
            body && !body->isKinematic() ? body->velocity().magnitude() : controller->GetForwardSpeed();
        m_WindAudio->SetPitch(m_WindBasePitch + speed * m_WindSpeedPitchFactor);
        m_WindAudio->SetVolume(Mathf::InverseLerp(0.0f, m_WindMaxSpeedVolume, speed) * m_WindInitialVolume);
    }
}

}  // namespace game
