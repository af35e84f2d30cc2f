/*
 * Steps the jetpack through None, Launch, Flying and Landing. Update watches the height and ends
 * the launch once it is past its peak; FixedUpdate applies the hover and climb forces and brings
 * both Flying and Landing back to None on touchdown. Button calls change the state or leave flags
 * for a later step to use up. The controller supplies the direction, the landing test and the
 * sounds, so FixedUpdate waits for initialization.
 */
#include "game/vehicles/mech/MechJetpack.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/mech/JetControl.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechSounds.h"

namespace game {

using engine::Vector3;

void MechJetpack::Describe(engine::TypeBuilder<MechJetpack>& t) {
    t.Base<MechTechnology>();
    engine::Field(t, "LaunchForce", &MechJetpack::LaunchForce);
    engine::Field(t, "UpForce", &MechJetpack::UpForce);
    engine::Field(t, "DownForce", &MechJetpack::DownForce);
    engine::Field(t, "MoveForce", &MechJetpack::MoveForce);
    engine::Field(t, "launchSound", &MechJetpack::launchSound);
}

void MechJetpack::OnInitialize() {
    jets.clear();
    // JetControl hides its object in Awake, so the search has to include inactive objects.
    for (JetControl* jet : GetComponentsInChildren<JetControl>(true))
        jets.emplace_back(jet);
    body = GetComponent<engine::Rigidbody>();
    sounds = mechController ? mechController->Sounds() : nullptr;
}

void MechJetpack::SetAnimatorBool(const char* name, bool value) {
    if (engine::Animator* animator = Animator())
        animator->SetBool(name, value);
}

void MechJetpack::ShowJets(bool shown) {
    for (const auto& jet : jets)
        if (jet)
            jet->SetIsActive(shown);
}

void MechJetpack::OnActivate() {
    SetAnimatorBool("land", false);
    if (!CanActivate())
        return;
    // Only None and Landing get this far: from the ground the jetpack launches, from a fall it
    // goes straight back to flying with no new impulse.
    if (state == JetpackState::None) {
        state = JetpackState::Launch;
        StartLaunch();
    } else {
        EnterFlying();
    }
    ShowJets(true);
    if (mechController)
        mechController->SetActiveFallingEffect(false);
}

void MechJetpack::StartLaunch() {
    launchRunning = true;
    launchStart = transform()->position();
    launchPeak = 0.0f;
    if (sounds && sounds->Engine && launchSound)
        sounds->Engine->PlayOneShot(launchSound);
    if (body)
        body->AddForce(Vector3::up * LaunchForce, engine::ForceMode::Impulse);
}

void MechJetpack::Update() {
    if (!launchRunning)
        return;
    // The launch ends on the frame after the height above the start has dropped below its peak.
    const float height = transform()->position().y - launchStart.y;
    // An equal height counts as still rising, since several frames can pass between two physics
    // steps. Heights of 0, 2, 3 and 2.9 end the launch at 2.9.
    if (height >= launchPeak) {
        launchPeak = height;
        return;
    }
    launchRunning = false;
    if (isDeactivationRequest)
        EnterFalling();
    else
        EnterFlying();
}

void MechJetpack::EnterFlying() {
    state = JetpackState::Flying;
    if (body) {
        // The drag is saved before 1 replaces it; OnDeactivate writes the saved value back.
        dragBackup = body->drag();
        body->SetDrag(1.0f);
    }
}

void MechJetpack::EnterFalling() {
    launchRunning = false;
    state = JetpackState::Landing;
    // Cleared here, or the next launch would end in a fall as well.
    isDeactivationRequest = false;
    ShowJets(false);
    if (mechController)
        mechController->SetActiveFallingEffect(true);
}

void MechJetpack::OnDeactivate() {
    switch (state) {
        case JetpackState::None:
            return;
        case JetpackState::Launch:
            // The mech keeps rising; Update finds the flag after the peak and lets it fall.
            isDeactivationRequest = true;
            return;
        case JetpackState::Flying:
        case JetpackState::Landing:
            if (body)
                body->SetDrag(dragBackup);
            EnterFalling();
            return;
    }
}

void MechJetpack::OnMove(const engine::Vector2&) {
    if (state != JetpackState::Flying || !mechController || !body)
        return;
    // This call also turns the legs, so the push follows their new forward and not the stick
    // itself; the direction's length only scales it.
    const Vector3 d = mechController->MoveAccordingToCameraDiraction(engine::Time::deltaTime());
    body->AddForce(transform()->forward().normalized() * MoveForce * (d.magnitude() * m_MaxForwardSpeed) /
                   10.0f);
}

void MechJetpack::OnMoveUp() {
    if (state == JetpackState::Flying)
        isFlyingUp = true;
}

void MechJetpack::OnMoveDown() {
    if (state == JetpackState::Flying)
        isFlyingDown = true;
}

void MechJetpack::FixedUpdate() {
    if (!isInitialized)
        return;
    if (body) {
        // Each flag gives one step of push, at the default force 8000 / 10 = 800. If both are set,
        // up goes first and down waits for the next step.
        if (isFlyingUp) {
            body->AddForce(Vector3::up * UpForce / 10.0f);
            isFlyingUp = false;
        } else if (isFlyingDown) {
            body->AddForce(Vector3::down * DownForce / 10.0f);
            isFlyingDown = false;
        }
        if (state == JetpackState::Flying)
            body->AddForce(Vector3::up * body->mass() * engine::Physics::gravity().magnitude() / 10.0f);
    }
    // Launch is left out, or the mech would land while still close to the ground it takes off
    // from. TryLand comes last because it fires the shock wave.
    if ((state == JetpackState::Flying || state == JetpackState::Landing) && mechController &&
        mechController->TryLand()) {
        SetAnimatorBool("land", true);
        isFlyingUp = false;
        isFlyingDown = false;
        state = JetpackState::None;
        ShowJets(false);
        mechController->SetActiveFallingEffect(false);
    }
    // Set after the landing test, so the animator learns of a touchdown in the same step.
    SetAnimatorBool("jetpack", state != JetpackState::None);
}

}  // namespace game
