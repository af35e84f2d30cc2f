/*
 * Drives a looping source from the body's speed every frame and plays single clips through a
 * second source. Awake gathers the components and leaves the loop off until Update finds enough
 * speed. Jump and landing calls arrive by method name, crashes through the crasher's event, and
 * all three end in PlayOnce.
 */
#include "game/vehicles/skateboard/SkateboardAudio.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/street/StreetVehicleCrasher.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Mathf;

void SkateboardAudio::Describe(engine::TypeBuilder<SkateboardAudio>& t) {
    engine::Field(t, "maxVolume", &SkateboardAudio::maxVolume);
    engine::Field(t, "maxVolumeSpeed", &SkateboardAudio::maxVolumeSpeed);
    engine::Field(t, "minPitch", &SkateboardAudio::minPitch);
    engine::Field(t, "maxPitch", &SkateboardAudio::maxPitch);
    engine::Field(t, "minSpeed", &SkateboardAudio::minSpeed);
    engine::Field(t, "maxSpeed", &SkateboardAudio::maxSpeed);
    engine::Field(t, "jumpAudioSource", &SkateboardAudio::jumpAudioSource);
    engine::Field(t, "jumpSound", &SkateboardAudio::jumpSound);
    engine::Field(t, "landSound", &SkateboardAudio::landSound);
    engine::Field(t, "crashSounds", &SkateboardAudio::crashSounds);
    // These two are registered by name for the animation events; OnCrash is not, because Awake
    // binds it in code.
    t.Method("OnJump", &SkateboardAudio::OnJump);
    t.Method("OnLand", &SkateboardAudio::OnLand);
}

void SkateboardAudio::Awake() {
    engine::GameObject* o = gameObject();
    loopSource = GetComponentSafe<engine::AudioSource>(o);
    body = GetComponentSafe<engine::Rigidbody>(o);
    controller = GetComponentSafe<PlayerSkateboardController>(o);
    crasher = GetComponentSafe<StreetVehicleCrasher>(o);
    // The subscription lasts until OnDestroy and is not dropped in OnDisable, so it does not
    // follow the component's enabled state.
    if (crasher)
        crasher->OnCrash.Add(this, &SkateboardAudio::OnCrash);
    if (loopSource)
        loopSource->SetEnabled(false);
}

void SkateboardAudio::OnDisable() {
    if (loopSource)
        loopSource->SetEnabled(false);
}

void SkateboardAudio::OnDestroy() {
    if (crasher)
        crasher->OnCrash.Remove(this, &SkateboardAudio::OnCrash);
}

void SkateboardAudio::Update() {
    if (!loopSource)
        return;
    // In the air the loop is muted but not disabled, and its pitch stays as it was; this test
    // comes first, so a slow board in flight does not reach the minSpeed cut-off.
    if (controller && controller->InAir) {
        loopSource->SetVolume(0.0f);
        return;
    }
    const float s = body ? body->velocity().magnitude() : 0.0f;
    if (s < minSpeed) {
        loopSource->SetEnabled(false);
        return;
    }
    loopSource->SetEnabled(true);
    // Both ramps start at minSpeed but end at different speeds. With the defaults, 3 m/s gives a
    // volume of 0.7 * 2/9, about 0.16, and a pitch halfway up at 1.15; pitch tops out at 5 m/s,
    // volume at 10.
    loopSource->SetVolume(Mathf::Lerp(0.0f, maxVolume, (s - minSpeed) / (maxVolumeSpeed - minSpeed)));
    loopSource->SetPitch(Mathf::Lerp(minPitch, maxPitch, (s - minSpeed) / (maxSpeed - minSpeed)));
}

// A missing source or clip means silence, so callers need not check, even for an empty entry in
// crashSounds.
void SkateboardAudio::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
    if (jumpAudioSource && clip)
        jumpAudioSource->PlayOneShot(clip);
}

void SkateboardAudio::OnJump() {
    PlayOnce(jumpSound);
}

void SkateboardAudio::OnLand() {
    PlayOnce(landSound);
}

void SkateboardAudio::OnCrash() {
    // No crash sounds: nothing to play.
    if (crashSounds.empty())
        return;
    PlayOnce(
        crashSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(crashSounds.size())))]);
}

}  // namespace game
