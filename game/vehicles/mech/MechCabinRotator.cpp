/*
 * Turns the cabin according to its mode, read on each physics step. PlayerControl copies the world
 * aim point onto a helper transform beside the cabin and reads it back in local coordinates;
 * Target does the same, but only when RotateTo is called. Both hand the direction to TurnToward,
 * which limits the yaw, blends toward it and drives the hum. Home turns back to the rotation saved
 * in Start, so FixedUpdate waits until Start has run.
 */
#include "game/vehicles/mech/MechCabinRotator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void MechCabinRotator::Describe(engine::TypeBuilder<MechCabinRotator>& t) {
    engine::Field(t, "Type", &MechCabinRotator::Type);
    engine::Field(t, "horizontalSpeed", &MechCabinRotator::horizontalSpeed);
    engine::Field(t, "maxAngle", &MechCabinRotator::maxAngle);
    engine::Field(t, "cabin", &MechCabinRotator::cabin);
    engine::Field(t, "localVirtualTarget", &MechCabinRotator::localVirtualTarget);
}

void MechCabinRotator::Start() {
    if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget, false))
        virtualTarget = target->transform();
    initialEuler = Cabin()->localEulerAngles();
    audioSource = GetComponent<engine::AudioSource>();
    started = true;
}

void MechCabinRotator::RotateTo(const Vector3& position) {
    if (Type != ControlType::Target || !localVirtualTarget)
        return;
    // Setting the world position lets the local one be read back under the shared parent, so the
    // difference is a direction in the parent's frame.
    localVirtualTarget->SetPosition(position);
    TurnToward(localVirtualTarget->localPosition() - Cabin()->localPosition(),
               engine::Time::fixedDeltaTime());
}

void MechCabinRotator::FixedUpdate() {
    if (!started)
        return;
    const float step = engine::Time::fixedDeltaTime();
    switch (Type) {
        case ControlType::Stay:
            StopSound();
            return;
        case ControlType::Home:
            StopSound();
            // Here horizontalSpeed is in degrees per second: 100 with a 0.02 s step gives 2
            // degrees a step.
            Cabin()->SetLocalRotation(Quaternion::RotateTowards(
                Cabin()->localRotation(), Quaternion::Euler(initialEuler), horizontalSpeed * step));
            return;
        case ControlType::PlayerControl:
            // The target may not have existed yet at Start, so the lookup is repeated until it
            // succeeds.
            if (!virtualTarget)
                if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget, false))
                    virtualTarget = target->transform();
            if (!localVirtualTarget || !virtualTarget)
                return;
            localVirtualTarget->SetPosition(virtualTarget->position());
            TurnToward(localVirtualTarget->localPosition() - Cabin()->localPosition(), step);
            return;
        case ControlType::Target:
            return;
    }
}

void MechCabinRotator::TurnToward(const Vector3& localDirection, float step) {
    if (localDirection.sqrMagnitude() < 1e-8f)
        return;
    // A yaw of 350 must count as -10 before the clamp; otherwise a maxAngle of 90 would turn the
    // cabin to 90 instead of slightly the other way.
    const float yaw = engine::Mathf::Clamp(
        engine::Mathf::WrapAngle(Quaternion::LookRotation(localDirection).eulerAngles().y), -maxAngle,
        maxAngle);
    const Quaternion before = Cabin()->localRotation();
    // Here horizontalSpeed is a blend factor per second: 100 with a 0.02 s step gives 2, cut to 1,
    // so the clamped yaw is reached in one step.
    const Quaternion after = Quaternion::Lerp(before, Quaternion::Euler(initialEuler.x, yaw, initialEuler.z),
                                              engine::Mathf::Clamp01(step * horizontalSpeed));
    Cabin()->SetLocalRotation(after);
    UpdateSound(std::fabs(Quaternion::Dot(before, after)) < 0.9999999f, step);
}

// Each turning step refills the timer, so the hum runs on for about 0.2 s after the last turn and
// does not stutter between small ones.
void MechCabinRotator::UpdateSound(bool turned, float step) {
    if (turned)
        soundTimer = SoundHold;
    soundTimer = std::max(0.0f, soundTimer - step);
    if (!audioSource)
        return;
    if (soundTimer > 0.0f) {
        if (!audioSource->isPlaying())
            audioSource->Play();
    } else {
        audioSource->Stop();
    }
}

void MechCabinRotator::StopSound() {
    if (audioSource && audioSource->isPlaying())
        audioSource->Stop();
}

}  // namespace game
