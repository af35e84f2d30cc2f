/*
 * Turns repeated Shoot calls into a flame that costs fuel and burns what stands in it. Shoot only
 * records the time; Update reads it through Shooting, refills the tank, spends fuel and switches
 * particles, trigger volume and sound together. The volume reports contacts to OnFlameStay, which
 * uses a set of checked transforms that FixedUpdate empties. An empty tank ends the flame and,
 * with a reserve, starts the refill.
 */
#include "game/player/exotic/FlamethrowerWeapon.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/world/TriggerStaySensor.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/ParticlesGroup.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {
// The flame reaches this far beyond what stops it.
constexpr float FlameOverlap = 0.2f;
}  // namespace

void FlamethrowerWeapon::Describe(engine::TypeBuilder<FlamethrowerWeapon>& t) {
    using Self = FlamethrowerWeapon;
    engine::Field(t, "infiniteAmmo", &Self::infiniteAmmo);
    engine::Field(t, "testRaycast", &Self::testRaycast);
    engine::Field(t, "flameParticles", &Self::flameParticles);
    engine::Field(t, "flameOuter", &Self::flameOuter);
    engine::Field(t, "flameCollider", &Self::flameCollider);
    engine::Field(t, "layerMask", &Self::layerMask);
    engine::Field(t, "maxDistance", &Self::maxDistance);
    engine::Field(t, "leftHandPosition", &Self::leftHandPosition);
    engine::Field(t, "fireClip", &Self::fireClip);
    engine::Field(t, "reloadClip", &Self::reloadClip);
    engine::Field(t, "owner", &Self::owner);
    engine::Field(t, "ammo", &Self::ammo);
    engine::Field(t, "ammoReserve", &Self::ammoReserve);
}

void FlamethrowerWeapon::Awake() {
    audioSource = CustomUnityExtensions::GetComponentSafe<engine::AudioSource>(this);
    // OnDestroy removes this same pair, so the sensor does not keep calling a weapon that is gone.
    if (flameCollider)
        flameCollider->_OnTriggerStay.Add(this, &FlamethrowerWeapon::OnFlameStay);
}

void FlamethrowerWeapon::OnDestroy() {
    if (flameCollider)
        flameCollider->_OnTriggerStay.Remove(this, &FlamethrowerWeapon::OnFlameStay);
}

void FlamethrowerWeapon::FocusMissileOuterTo(const engine::Vector3& target) {
    if (flameOuter)
        flameOuter->LookAt(target);
}

void FlamethrowerWeapon::Shoot() {
    // Fuel is spent in Update by elapsed time, so several calls in one frame cost no more than
    // one.
    lastShootTime = engine::Time::time();
}

int FlamethrowerWeapon::GetAmmo() const {
    // Rounds to the nearest unit, so 0.4 left in the tank reads as 0 although the flame can still
    // burn.
    return static_cast<int>(std::lround(ammo));
}

// Shot this frame or the one before; the slack keeps a shot of the last frame from reading as older than
// one frame when the clock's rounding makes now - frame time land just past it.
bool FlamethrowerWeapon::Shooting() const {
    constexpr float Slack = 1e-4f;
    // With a frame time of 0.02 at time 10.00, a shot at 9.98 still counts and one at 9.96 does
    // not.
    return lastShootTime >= engine::Time::time() - engine::Time::deltaTime() - Slack && ammo > 0.0f;
}

void FlamethrowerWeapon::FixedUpdate() {
    // Without this, transforms checked in one physics step would still be marked as checked in the
    // next.
    checkedFlameTransforms.clear();
}

void FlamethrowerWeapon::Update() {
    // Topped up every frame, so the refill branch below is not reached.
    if (infiniteAmmo) {
        ammo = 100.0f;
    } else if (ammo == 0.0f && !reloadTimer.Running() && ammoReserve > 0) {
        // The reserve is not touched yet; a tank is taken from it only when the timer is done.
        reloadTimer.Run(ReloadDuration);
        if (reloadClip && audioSource) {
            audioSource->Stop();
            audioSource->PlayOneShot(reloadClip);
        }
        OnReload.Raise();
    }
    if (reloadTimer.Done()) {
        reloadTimer.Stop();
        // Checked again because SetAmmoReserve may have changed the reserve during the wait. An
        // empty tank with 2 in reserve becomes 100 with 1 in reserve.
        if (ammoReserve > 0) {
            ammo = 100.0f;
            --ammoReserve;
        }
    }
    if (!Shooting()) {
        if (flameParticles)
            flameParticles->Stop();
        if (flameCollider)
            flameCollider->gameObject()->SetActive(false);
        // During a refill the source may be playing the reload clip, which stopping would cut off.
        if (!reloadTimer.Running() && audioSource)
            audioSource->Stop();
        return;
    }
    // At 16 units a second a full tank of 100 burns for 6.25 seconds.
    ammo -= AmmoDecreaseSpeed * engine::Time::deltaTime();
    if (ammo <= 0.0f) {
        // Set to exactly zero because the refill test compares with zero. The flame itself is put
        // out by the next Update, where Shooting is false.
        ammo = 0.0f;
        return;
    }
    // Starts the loop only when the source is silent; otherwise the sound would restart every
    // frame.
    if (fireClip && audioSource && !audioSource->isPlaying()) {
        audioSource->SetClip(fireClip);
        audioSource->SetLoop(true);
        audioSource->Play();
    }
    if (flameCollider)
        flameCollider->gameObject()->SetActive(true);
    if (flameParticles)
        flameParticles->Play();
    SetFlameLength();
}

void FlamethrowerWeapon::SetFlameLength() {
    if (!flameOuter)
        return;
    // Full reach, kept when the ray test is off or hits nothing.
    float length = maxDistance;
    engine::RaycastHit hit;
    // The ray is shorter by the overlap, so adding it back cannot exceed maxDistance: with the
    // defaults it is 14.8 long, and a hit at 6 gives a flame of 6.2.
    if (testRaycast && engine::Physics::Raycast(flameOuter->position(), flameOuter->forward(), hit,
                                                maxDistance - FlameOverlap, static_cast<int>(layerMask)))
        length = engine::Vector3::Distance(flameOuter->position(), hit.point()) + FlameOverlap;
    engine::Vector3 scale = flameOuter->localScale();
    // Only z changes, so the flame keeps its width and height.
    scale.z = length;
    flameOuter->SetLocalScale(scale);
}

void FlamethrowerWeapon::OnFlameStay(engine::Collider* other) {
    WhoIsResult who = WhoIs::Resolve(other, WhoIs::Masks().Flamethrower(), &checkedFlameTransforms);
    if (who.IsEmpty())
        return;
    // Contacts arrive per physics step, so the rates are scaled by the fixed step: at 0.02 seconds
    // a person gets 1.4 * 0.02 = 0.028 heat.
    const float dt = engine::Time::fixedDeltaTime();
    engine::GameObject* person = nullptr;
    if (who.Compare(WhoIs::Masks().AllRagdollableHumans())) {
        person = who.gameObject.get();
    } else {
        engine::GameObject* root = who.gameObject.get();
        if (auto* health = root->GetComponent<Health>())
            health->ApplyDamage(VehicleDamagePerSec * dt, 0, owner.get());
        auto* vehicle = root ? root->GetComponent<VehicleComponents>() : nullptr;
        person = vehicle ? vehicle->GetPersonByCollider(other) : nullptr;
    }
    // A vehicle contact with no person matched to this collider ends here.
    if (!person)
        return;
    // People on foot and people found through a vehicle are heated alike, with the owner passed
    // along; someone without a fire manager is left as is.
    if (auto* fire = person->GetComponent<HumanFireManager>())
        fire->Heat(HumanHeatSpeed * dt, owner.get());
}

}  // namespace game
