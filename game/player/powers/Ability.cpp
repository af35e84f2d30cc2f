/*
 * Runs the life cycle that the powers share. Initialize must come first and leaves the object
 * inactive; Activate wakes it and starts the timers; Update ends it through Deactivate when the
 * duration is over. Derived classes add their effect in the hooks, which run after the shared
 * state has changed.
 */
#include "game/player/powers/Ability.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Field.h"

namespace game {

void Ability::Describe(engine::TypeBuilder<Ability>& t) {
    engine::Field(t, "Radius", &Ability::Radius);
    engine::Field(t, "Duration", &Ability::Duration);
    engine::Field(t, "CastTime", &Ability::CastTime);
    engine::Field(t, "CanMove", &Ability::CanMove);
    engine::Field(t, "MinEnergyRequired", &Ability::MinEnergyRequired);
    engine::Field(t, "EnergyDrain", &Ability::EnergyDrain);
    engine::Field(t, "m_AnimParam", &Ability::m_AnimParam);
    engine::Field(t, "ActivationSound", &Ability::ActivationSound);
}

void Ability::Initialize(engine::GameObject* ownerObject) {
    owner = ownerObject;
    audioSource = GetComponent<engine::AudioSource>();
    transform()->SetLocalPosition(engine::Vector3::zero);
    gameObject()->SetActive(false);
    OnInitialized();
}

void Ability::Activate(const engine::Vector3& position) {
    if (isRunning || !OnCanActivate())
        return;
    gameObject()->SetActive(true);
    if (Duration > 0.0f)
        timer.Run(Duration);
    if (CastTime > 0.0f)
        castTimer.Run(CastTime);
    // Set before the hook, so OnActivated already sees the ability as running.
    isRunning = true;
    animParam = m_AnimParam;
    OnActivated(position);
    if (audioSource && ActivationSound)
        audioSource->PlayOneShot(ActivationSound);
}

void Ability::Deactivate() {
    if (!isRunning)
        return;
    gameObject()->SetActive(false);
    animParam = 0;
    // Cleared before OnDeactivated, so a hook that calls Deactivate again returns at once.
    isRunning = false;
    timer.Stop();
    castTimer.Stop();
    OnDeactivated();
}

void Ability::ResetDuration() {
    if (Duration > 0.0f)
        timer.Run(Duration);
}

void Ability::Update() {
    if (!isRunning)
        return;
    if (timer.Done()) {
        timer.Stop();
        Deactivate();
        return;
    }
    // Ends only the animation: with Duration 5 and CastTime 1, animParam drops to 0 after one
    // second and the ability runs four more.
    if (castTimer.Done()) {
        castTimer.Stop();
        animParam = 0;
    }
}

}  // namespace game
