/*
 * Drives the roller through a cycle of None, Activating, Activated and Deactivating, where the
 * base class's Activate and Deactivate reach the hooks here, each hook starts a timer, and Update
 * moves the state on when that timer is done. The state decides the rest: OnMove turns the stick
 * into velocity and rolling sound only in Activated. OnInitialize has to run first, as it finds
 * the rigidbody and the sounds; the later steps skip whichever of them is null.
 */
#include "game/vehicles/mech/MechRoller.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechSounds.h"

namespace game {

using engine::Vector3;

void MechRoller::Describe(engine::TypeBuilder<MechRoller>& t) {
    t.Base<MechTechnology>();
    engine::Field(t, "m_ActivationDuration", &MechRoller::m_ActivationDuration);
    engine::Field(t, "m_DeactivationDuration", &MechRoller::m_DeactivationDuration);
}

void MechRoller::OnInitialize() {
    body = GetComponent<engine::Rigidbody>();
    sounds = mechController ? mechController->Sounds() : nullptr;
}

void MechRoller::OnActivate() {
    if (engine::Animator* animator = Animator())
        animator->SetBool("roller", true);
    state = State::Activating;
    activation.Run(m_ActivationDuration);
}

void MechRoller::OnDeactivate() {
    if (engine::Animator* animator = Animator())
        animator->SetBool("roller", false);
    // Needed here because OnMove returns early outside Activated and so would leave the sound
    // playing.
    StopRollingSound();
    state = State::Deactivating;
    deactivation.Run(m_DeactivationDuration);
}

void MechRoller::Update() {
    // Each routine ends on its own: an activation still pending when the roller is switched off sets
    // Activated when its second is up, and the deactivation's own second then ends in None.
    if (activation.Running() && activation.Done()) {
        activation.Stop();
        state = State::Activated;
    }
    // Checked after the activation, so when both timers are up in the same frame the state ends as
    // None.
    if (deactivation.Running() && deactivation.Done()) {
        deactivation.Stop();
        state = State::None;
    }
}

void MechRoller::OnMove(const engine::Vector2&) {
    if (state != State::Activated || !mechController)
        return;
    // d gives both the direction and, by its length, the speed. With m_MaxForwardSpeed 10, a level
    // d of length 1 gives 10 m/s, and one of length 0.5 gives s = 5 and a ground speed of 2.5 m/s.
    const Vector3 d = mechController->MoveAccordingToCameraDiraction(engine::Time::deltaTime());
    const float s = d.magnitude() * m_MaxForwardSpeed;
    if (body)
        // The fall is kept: only the ground speed is the roller's.
        body->SetVelocity(Vector3(d.x * s, body->velocity().y, d.z * s));
    engine::AudioSource* rolling = sounds ? sounds->Roller.get() : nullptr;
    if (!rolling)
        return;
    if (s != 0.0f) {
        if (!rolling->isPlaying())
            rolling->Play();
    } else {
        rolling->Stop();
    }
}

void MechRoller::OnTurn(float turn) {
    engine::Animator* animator = Animator();
    const MechCabinRotator* cabin = mechController ? mechController->Cabine() : nullptr;
    if (!animator || !cabin)
        return;
    Vector3 b = transform()->forward();
    Vector3 c = cabin->Cabin()->forward();
    b.y = 0.0f;
    c.y = 0.0f;
    // Cosine of the heading between legs and cabin. Below 0.1 either way, within about 6 degrees
    // of square-on, the turn is dropped; with the cabin facing backwards (k = -1) a turn of 0.5
    // becomes -0.5.
    const float k = Vector3::Dot(b.normalized(), c.normalized());
    animator->SetFloat("turn", turn * (std::fabs(k) < 0.1f ? 0.0f : (k < 0.0f ? -1.0f : 1.0f)));
}

void MechRoller::StopRollingSound() {
    if (sounds && sounds->Roller)
        sounds->Roller->Stop();
}

}  // namespace game
