/*
 * Drives the helicopter through climb, flight and landing from the public active flag plus the
 * private raising and landing flags. Update makes the rotor, blur, tilt and sound follow active;
 * FixedUpdate moves the body and enables the controller at the end of the climb. Land starts a
 * timer whose end clears active, and the next Update shuts the helicopter down.
 */
#include "game/vehicles/aircraft/HelicopterManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/world/RotateObject.h"
#include "game/vehicles/aircraft/HelicopterController.h"
#include "game/vehicles/aircraft/TiltController.h"

namespace game {

using engine::Vector3;

void HelicopterManager::Describe(engine::TypeBuilder<HelicopterManager>& t) {
    using Self = HelicopterManager;
    engine::Field(t, "minY", &Self::minY);
    engine::Field(t, "landDistance", &Self::landDistance);
    engine::Field(t, "raisingSpeed", &Self::raisingSpeed);
    engine::Field(t, "landForce", &Self::landForce);
    engine::Field(t, "landDuration", &Self::landDuration);
    engine::Field(t, "areaCollider", &Self::areaCollider);
    engine::Field(t, "propelerBlur", &Self::propelerBlur);
    engine::Field(t, "propelerRotator", &Self::propelerRotator);
}

void HelicopterManager::Awake() {
    _rigidbody = CustomUnityExtensions::GetComponentSafe<engine::Rigidbody>(gameObject());
    health = GetComponentInChildren<Health>();
    controller = CustomUnityExtensions::GetComponentSafe<HelicopterController>(gameObject());
    tiltController = GetComponentInChildren<TiltController>();
    rotorSound = GetComponent<engine::AudioSource>();
}

engine::GameObject* HelicopterManager::GroundCollider() {
    // At first use: the scene's object may come after the helicopter.
    if (!groundColliderLooked) {
        // Set before the search, so a scene without the object is searched once, not on each call.
        groundColliderLooked = true;
        groundCollider = ServiceLocator::GetGameObject(Tags::HeliGroundCollider, false);
    }
    return groundCollider.get();
}

bool HelicopterManager::Dead() {
    return health && health->Dead();
}

bool HelicopterManager::CanLand() {
    // A climb, a landing under way or a dead helicopter refuses a new landing, so the timer cannot
    // be restarted.
    if (!active || raising || landing || Dead())
        return false;
    return engine::Physics::Raycast(transform()->position(), Vector3::down, landDistance, LandMask);
}

void HelicopterManager::Land() {
    if (!CanLand())
        return;
    landing = true;
    if (areaCollider)
        areaCollider->SetActive(false);
    if (engine::GameObject* ground = GroundCollider())
        ground->SetActive(false);
    landingStopTimer.Run(landDuration);
}

void HelicopterManager::Update() {
    // Once dead, nothing below runs, so a landing timer no longer clears active and the body is
    // not made kinematic again.
    if (Dead()) {
        if (areaCollider)
            areaCollider->SetActive(false);
        return;
    }
    // A rotor still disabled while active is true marks the take-off. This test must come before
    // SetEnabled below, which would hide that first frame.
    if (active && propelerRotator && !propelerRotator->enabled()) {
        raising = true;
        if (rotorSound && !rotorSound->isPlaying())
            rotorSound->Play();
    }
    if (!landing && areaCollider)
        areaCollider->SetActive(active);
    if (propelerBlur)
        propelerBlur->SetActive(active);
    if (propelerRotator) {
        propelerRotator->SetEnabled(active);
        if (auto* still = propelerRotator->GetComponent<engine::Renderer>())
            still->SetEnabled(!active);
    }
    if (tiltController)
        tiltController->SetEnabled(active);
    if (!active) {
        raising = false;
        if (controller)
            controller->SetEnabled(false);
        if (_rigidbody)
            _rigidbody->SetIsKinematic(true);
        if (rotorSound && rotorSound->isPlaying())
            rotorSound->Stop();
    }
    // Placed after the shutdown block, so active turns false here and the shutdown itself runs in
    // the next Update.
    if (landingStopTimer.Running() && landingStopTimer.Done()) {
        landingStopTimer.Stop();
        active = false;
        landing = false;
    }
}

void HelicopterManager::FixedUpdate() {
    if (Dead())
        return;
    if (raising) {
        const Vector3 p = transform()->position();
        // MoveTowards stops exactly at minY, so a climb from 0 to 20 at speed 2 takes 10 s, and
        // the following step hands over to physics.
        if (p.y >= minY) {
            raising = false;
            if (controller && active)
                controller->SetEnabled(true);
            if (_rigidbody)
                _rigidbody->SetIsKinematic(false);
            if (engine::GameObject* ground = GroundCollider())
                ground->SetActive(true);
        } else {
            transform()->SetPosition(Vector3::MoveTowards(p, Vector3(p.x, minY, p.z),
                                                          raisingSpeed * engine::Time::fixedDeltaTime()));
        }
    } else if (landing && _rigidbody) {
        // A landForce of 50 pushes down with 5; at the default of 0 this adds nothing.
        _rigidbody->AddForce(Vector3::down * landForce / 10.0f);
    }
}

}  // namespace game
