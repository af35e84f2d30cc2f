/*
 * Starts and stops a vehicle's engine sound by camera distance and sets its pitch and volume from
 * engine speed and accelerator. Update leads to UpdateEngineSound, which first calls StartSound or
 * StopSound when the camera crosses the rolloff distance and then adjusts the sources that exist.
 * m_StartedSound ties these together: it keeps a start from being repeated, and OnDisable clears
 * it through StopSound so that a later Update can start again. The crash sound runs apart from all
 * this, from the collision callback.
 */
#include "game/traffic/car/CarAudio.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

void CarAudio::Describe(engine::TypeBuilder<CarAudio>& t) {
    engine::Field(t, "engineSoundStyle", &CarAudio::engineSoundStyle);
    engine::Field(t, "lowAccelClip", &CarAudio::lowAccelClip);
    engine::Field(t, "lowDecelClip", &CarAudio::lowDecelClip);
    engine::Field(t, "highAccelClip", &CarAudio::highAccelClip);
    engine::Field(t, "highDecelClip", &CarAudio::highDecelClip);
    engine::Field(t, "pitchMultiplier", &CarAudio::pitchMultiplier);
    engine::Field(t, "lowPitchMin", &CarAudio::lowPitchMin);
    engine::Field(t, "lowPitchMax", &CarAudio::lowPitchMax);
    engine::Field(t, "highPitchMultiplier", &CarAudio::highPitchMultiplier);
    engine::Field(t, "maxRolloffDistance", &CarAudio::maxRolloffDistance);
    engine::Field(t, "dopplerLevel", &CarAudio::dopplerLevel);
    engine::Field(t, "useDoppler", &CarAudio::useDoppler);
    engine::Field(t, "omezeni", &CarAudio::omezeni);
}

void CarAudio::Awake() {
    carSounds = GetComponentInChildren<CarSounds>(true);
}

void CarAudio::StartSound() {
    soundableCar = GetComponent<ISoundableCar>();
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_HighAccel = SetUpEngineAudioSource(highAccelClip);
        m_LowAccel = SetUpEngineAudioSource(lowAccelClip);
        m_LowDecel = SetUpEngineAudioSource(lowDecelClip);
        m_HighDecel = SetUpEngineAudioSource(highDecelClip);
    } else {
        // Simple mode borrows the source already on the vehicle, so StopSound only stops it and
        // the next start can use it again.
        m_HighAccel = GetComponent<engine::AudioSource>();
        if (m_HighAccel) {
            m_HighAccel->SetClip(highAccelClip);
            m_HighAccel->Play();
        } else {
            engine::Debug::LogError("CarAudio: '" + gameObject()->name() +
                                    "' has no audio source for its engine.");
        }
    }
    // Set even when no source was found, so the error above is logged once per start and not in
    // every frame.
    m_StartedSound = true;
}

void CarAudio::StopSound() {
    // This takes every audio source on this object, not just the four references held here.
    for (engine::AudioSource* source : gameObject()->GetComponents<engine::AudioSource>()) {
        if (engineSoundStyle == EngineAudioOptions::FourChannel)
            engine::Object::Destroy(source);
        else
            source->Stop();
    }
    m_StartedSound = false;
}

engine::AudioSource* CarAudio::SetUpEngineAudioSource(const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    // The source starts silent; UpdateEngineSound gives it its real volume later in the same pass.
    source->SetVolume(0);
    source->SetLoop(true);
    // A random start point keeps the loops from all beginning at the same place. The length can be
    // read only when there is a clip.
    if (clip)
        source->SetTime(engine::Random::Range(0.0f, clip->length()));
    source->Play();
    source->SetMinDistance(5);
    source->SetMaxDistance(maxRolloffDistance);
    return source;
}

void CarAudio::Update() {
    // A divider of zero or less counts as due, which also keeps the remainder from dividing by
    // zero.
    const bool due = omezeni <= 0 || frames % omezeni == 0;
    ++frames;
    if (!due)
        return;
    UpdateEngineSound();
    omezeni = 1;
}

void CarAudio::UpdateEngineSound() {
    // The main camera is looked up again only when the one found is gone, inactive or no longer tagged.
    if (!mainCamera || !mainCamera->activeInHierarchy() || !mainCamera->CompareTag(Tags::MainCamera))
        mainCamera = ServiceLocator::GetGameObject(Tags::MainCamera, false);
    engine::GameObject* camera = mainCamera.get();
    // Without a camera there is no distance to judge, so the sound stays as it was.
    if (!camera)
        return;
    const float camDistSq = (camera->transform()->position() - transform()->position()).sqrMagnitude();
    // Squared distances are compared, which saves a square root. At exactly the limit neither
    // branch runs and the state holds.
    const float maxSq = maxRolloffDistance * maxRolloffDistance;
    if (m_StartedSound && camDistSq > maxSq)
        StopSound();
    else if (!m_StartedSound && camDistSq < maxSq)
        StartSound();
    if (!m_StartedSound || !soundableCar)
        return;

    const float revs = soundableCar->GetRevs();
    // With pitches 1 to 6, revs of 0.5 give 3.5; the minimum caps revs above 1 at the highest
    // pitch.
    const float pitch = std::min(lowPitchMax, ULerp(lowPitchMin, lowPitchMax, revs));
    if (engineSoundStyle == EngineAudioOptions::Simple) {
        if (m_HighAccel) {
            // With the default multipliers a pitch of 3.5 becomes 3.5 * 1 * 0.25 = 0.875.
            m_HighAccel->SetPitch(pitch * pitchMultiplier * highPitchMultiplier);
            m_HighAccel->SetVolume(1);
        }
        return;
    }
    if (!m_LowAccel || !m_LowDecel || !m_HighAccel || !m_HighDecel)
        return;
    m_LowAccel->SetPitch(pitch * pitchMultiplier);
    m_LowDecel->SetPitch(pitch * pitchMultiplier);
    m_HighAccel->SetPitch(pitch * highPitchMultiplier * pitchMultiplier);
    m_HighDecel->SetPitch(pitch * highPitchMultiplier * pitchMultiplier);

    // The sign is dropped, so reversing under power sounds like accelerating.
    const float a = std::fabs(soundableCar->GetAccelerationInput());
    // Both fades are curved so that the middle does not go quiet: at a = 0.5 each is 0.75, at a =
    // 1 only the accelerating pair is heard.
    const float accFade = 1 - (1 - a) * (1 - a);
    const float decFade = 1 - a * a;
    // Below revs 0.2 only the low pair sounds, above 0.8 only the high pair. Revs of 0.35 give h =
    // 0.25, so highFade is 0.4375 and lowFade 0.9375.
    const float h = engine::Mathf::InverseLerp(0.2f, 0.8f, revs);
    const float highFade = 1 - (1 - h) * (1 - h);
    const float lowFade = 1 - h * h;
    m_LowAccel->SetVolume(lowFade * accFade);
    m_LowDecel->SetVolume(lowFade * decFade);
    m_HighAccel->SetVolume(highFade * accFade);
    m_HighDecel->SetVolume(highFade * decFade);
}

void CarAudio::OnDisable() {
    StopSound();
}

void CarAudio::OnCollisionEnter(const engine::Collision& collision) {
    engine::AudioSource* crash = carSounds ? carSounds->crash.get() : nullptr;
    // A crash still playing is left to finish, so a series of contacts does not restart it.
    if (!crash || crash->isPlaying())
        return;
    // The speed before the impact: after the step a car that hit a wall has stopped already.
    const float speed = collision.relativeVelocity().magnitude();
    // An impact at 4 gives volume 0.4; 10 or more gives full volume, and the lightest touch still
    // gives 0.1.
    crash->SetVolume(engine::Mathf::Clamp(speed / 10.0f, 0.1f, 1.0f));
    crash->Play();
}

}  // namespace game
