// CarAudio: a vehicle's engine sound, following the engine speed and the accelerator of the vehicle's
// ISoundableCar. FourChannel cross-fades four looping sources (low and high engine speed, accelerating and
// decelerating); Simple pitches the one source already on the vehicle. The sources exist only while the
// camera is within maxRolloffDistance; the control modes disable this component while the vehicle is
// empty, which stops the sound. An impact plays the crash sound of CarSounds. The engine has no Doppler
// effect: dopplerLevel and useDoppler are kept as data only.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/EnumCodec.h"
#include "game/traffic/car/CarSounds.h"
#include "game/traffic/car/ISoundableCar.h"

namespace game {

class CarAudio : public engine::MonoBehaviour {
public:
    enum class EngineAudioOptions { Simple = 0, FourChannel = 1 };

    void StartSound();
    void StopSound();
    engine::AudioSource* SetUpEngineAudioSource(const std::shared_ptr<engine::AudioClip>& clip);
    static float ULerp(float from, float to, float value) { return (1.0f - value) * from + value * to; }
    bool StartedSound() const { return m_StartedSound; }
    engine::AudioSource* LowAccel() const { return m_LowAccel.get(); }
    engine::AudioSource* LowDecel() const { return m_LowDecel.get(); }
    engine::AudioSource* HighAccel() const { return m_HighAccel.get(); }
    engine::AudioSource* HighDecel() const { return m_HighDecel.get(); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<CarAudio>& t);

    // Editor-set
    EngineAudioOptions engineSoundStyle = EngineAudioOptions::FourChannel;
    std::shared_ptr<engine::AudioClip> lowAccelClip;
    std::shared_ptr<engine::AudioClip> lowDecelClip;
    std::shared_ptr<engine::AudioClip> highAccelClip;
    std::shared_ptr<engine::AudioClip> highDecelClip;
    float pitchMultiplier = 1.0f;
    float lowPitchMin = 1.0f;
    float lowPitchMax = 6.0f;
    float highPitchMultiplier = 0.25f;
    float maxRolloffDistance = 500.0f;
    float dopplerLevel = 1.0f;
    bool useDoppler = true;
    // Frame divider of the first engine sound update; every frame afterwards.
    int omezeni = 1;

private:
    void UpdateEngineSound();

    engine::Ref<engine::AudioSource> m_LowAccel;
    engine::Ref<engine::AudioSource> m_LowDecel;
    engine::Ref<engine::AudioSource> m_HighAccel;
    engine::Ref<engine::AudioSource> m_HighDecel;
    bool m_StartedSound = false;
    ISoundableCar* soundableCar = nullptr;
    engine::Ref<CarSounds> carSounds;
    engine::Ref<engine::GameObject> mainCamera;
    int frames = 0;
};

inline engine::EnumNames<CarAudio::EngineAudioOptions> DescribeEnum(CarAudio::EngineAudioOptions) {
    return {{CarAudio::EngineAudioOptions::Simple, "Simple"},
            {CarAudio::EngineAudioOptions::FourChannel, "FourChannel"}};
}

}  // namespace game
