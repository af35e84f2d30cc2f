/*
 * Keeps a fighting stance alive from attack input and, separately, deals melee damage when
 * animation events arrive. Control refreshes a timer while attack is held and derives the
 * animator's fight, punch and kick parameters from it. The events don't consult that timer:
 * OnPunch and OnKick act on whatever target the attack zone reports at that moment. OnKick also
 * moves and enlarges the zone, which stays so until OffKick, so a kick clip needs both events.
 * Riders of light vehicles and bikes are thrown off through KickRider.
 */
#include "game/player/melee/FightController.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "game/core/health/AttackZone.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/core/services/Vector3Extensions.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/GunType.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::Vector3;

namespace {
constexpr float kVehicleForce = 10000.0f;
constexpr float kRagdollForce = 100.0f;
constexpr float kVehicleDamageFactor = 1.5f;
constexpr float kRiderSpeed = 20.0f;
}  // namespace

// Copies the configured fields alone. The component references, the saved zone position and the
// timer start at their defaults, and the copy's own Awake fills in the references and position, so
// it never drives the original's animator or zone.
FightController::FightController(const FightController& other)
    : engine::MonoBehaviour(other),
      stayFightingDuration(other.stayFightingDuration),
      punchDamage(other.punchDamage),
      kickDamage(other.kickDamage),
      kickPosition(other.kickPosition),
      zdrojZvuku(other.zdrojZvuku),
      klipy(other.klipy),
      attackZoneKickScale(other.attackZoneKickScale),
      attackZoneNormalScale(other.attackZoneNormalScale) {}

void FightController::Describe(engine::TypeBuilder<FightController>& t) {
    engine::Field(t, "stayFightingDuration", &FightController::stayFightingDuration);
    engine::Field(t, "punchDamage", &FightController::punchDamage);
    engine::Field(t, "kickDamage", &FightController::kickDamage);
    engine::Field(t, "kickPosition", &FightController::kickPosition);
    engine::Field(t, "zdrojZvuku", &FightController::zdrojZvuku);
    engine::Field(t, "klipy", &FightController::klipy);
    engine::Field(t, "attackZoneKickScale", &FightController::attackZoneKickScale);
    engine::Field(t, "attackZoneNormalScale", &FightController::attackZoneNormalScale);
    // The clip events reach these methods by name, so renaming one here also means changing the
    // clips that name it.
    t.Method("OnPunch", &FightController::OnPunch)
        .Method("OnKick", &FightController::OnKick)
        .Method("OffKick", &FightController::OffKick);
}

void FightController::Awake() {
    engine::GameObject* o = gameObject();
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    animator = GetComponentSafe<engine::Animator>(o);
    attackZone = CustomUnityExtensions::GetComponentInChildrenSafe<AttackZone>(o, true);
    // Saved before any kick has moved the zone, since OffKick returns it to this position.
    if (attackZone)
        attackZoneCurrentPos = attackZone->transform()->localPosition();
}

void FightController::Run() {
    fightTimer.Run(stayFightingDuration);
    if (animatorHandler)
        animatorHandler->SetFight(true);
}

bool FightController::Running() {
    return animatorHandler && animatorHandler->Fight();
}

void FightController::Stop() {
    if (animatorHandler) {
        animatorHandler->SetFight(false);
        animatorHandler->SetPunch(false);
    }
    fightTimer.Stop();
}

void FightController::Control(bool attackHeld) {
    Control(attackHeld, false);
}

void FightController::kick(bool attackHeld) {
    // The two-argument Control does nothing outside the fight stance, so with a known gun type the
    // kick parameter is set here first. When the stance is on, Control then writes the parameter
    // again from the timer.
    if (animatorHandler && animatorHandler->Gun() != GunType::Unknown)
        animatorHandler->SetKick(attackHeld);
    Control(attackHeld, true);
}

// Works only once Run has raised the fight parameter; it can prolong the stance but not start it.
// With the default 2 seconds, attack released and no punch state running, the stance ends about 2
// seconds after the last refresh.
void FightController::Control(bool attackHeld, bool kicking) {
    if (!animatorHandler || !animatorHandler->Fight())
        return;
    // A running punch state refreshes the timer too, so a punch clip longer than the stance
    // duration isn't cut off when the button is released.
    if (attackHeld || animatorHandler->PunchState().Running())
        fightTimer.Run(stayFightingDuration);
    const bool fighting = fightTimer.InProgress();
    animatorHandler->SetFight(fighting);
    if (kicking)
        animatorHandler->SetKick(attackHeld && fighting);
    else
        animatorHandler->SetPunch(attackHeld && fighting);
    if (fightTimer.Done())
        fightTimer.Stop();
}

void FightController::PlayRandomClip() {
    if (zdrojZvuku && !klipy.empty())
        zdrojZvuku->PlayOneShot(*engine::Random::Element(klipy));
}

void FightController::OnPunch() {
    Health* target = attackZone ? attackZone->TargetHealth() : nullptr;
    if (!target)
        return;
    PlayRandomClip();
    target->ApplyDamage(punchDamage, DamageTypes::Punch, nullptr);
}

void FightController::OnKick() {
    if (attackZone) {
        if (kickPosition)
            attackZone->transform()->SetLocalPosition(kickPosition->localPosition());
        attackZone->transform()->SetLocalScale(attackZoneKickScale);
    }
    // Played before the target is looked up, so a kick that meets nothing still sounds, unlike a
    // punch.
    PlayRandomClip();
    Health* target = attackZone ? attackZone->TargetHealth() : nullptr;
    if (!target)
        return;
    engine::GameObject* o = target->gameObject();
    // For these the rider takes the kick: the vehicle itself gets neither force nor damage.
    if (o->CompareTag(Tags::Bicycle) || o->CompareTag(Tags::Gyroboard) || o->CompareTag(Tags::Skateboard)) {
        KickRider(o->GetComponent<VehicleComponents>());
        return;
    }
    // The message and the ragdoll call can run code that destroys the target, so it is held in a
    // Ref and tested again after each of them.
    engine::Ref<Health> hit = target;
    o->SendMessage("AddForceVehicle", kVehicleForce, false);
    if (!hit)
        return;
    if (auto* ragdoll = o->GetComponent<RagdollHelper>())
        ragdoll->AddForceBodyLife(kRagdollForce);
    if (!hit)
        return;
    // A VehicleExplosion component marks the target as a vehicle. With the default kickDamage of
    // 100, other targets take 100 and vehicles 100 * 1.5 = 150.
    if (!o->GetComponent<VehicleExplosion>()) {
        hit->ApplyDamage(kickDamage, DamageTypes::Punch, nullptr);
        return;
    }
    hit->ApplyDamage(kickDamage * kVehicleDamageFactor, DamageTypes::Punch, nullptr);
    auto* vehicle = o->GetComponent<VehicleComponents>();
    if (vehicle && vehicle->type == VehicleType::Bike)
        KickRider(vehicle);
}

void FightController::KickRider(VehicleComponents* vehicle) {
    if (!vehicle || !vehicle->driver)
        return;
    // Taken before the kick-off, because the vehicle's driver field can't be relied on once the
    // driver has left.
    engine::Ref<engine::Transform> rider = vehicle->driver;
    vehicle->KickOffCurrentDriver(false, false);
    if (!rider)
        return;
    if (auto* ragdoll = rider->GetComponent<RagdollHelper>()) {
        if (!ragdoll->Ragdolled())
            ragdoll->SetRagdolled(true);
        // The throw is horizontal, away from the kicker, and equally fast at any distance. A rider
        // offset by (3, 1, 4) gives (3, 0, 4), normalized (0.6, 0, 0.8), and so a velocity of (12,
        // 0, 16).
        const Vector3 away = Vector3Extensions::RemoveVertical(rider->position() - transform()->position());
        ragdoll->SetRagdollVelocity(away.normalized() * kRiderSpeed);
    }
    // Damage comes last and is the plain kickDamage without the vehicle factor; the rider is
    // tested again because the ragdoll calls come in between.
    if (rider)
        if (auto* riderHealth = rider->GetComponent<Health>())
            riderHealth->ApplyDamage(kickDamage, DamageTypes::Punch, nullptr);
}

void FightController::OffKick() {
    if (!attackZone)
        return;
    attackZone->transform()->SetLocalPosition(attackZoneCurrentPos);
    // The scale returns to the configured normal value, not to one saved in Awake as the position
    // is.
    attackZone->transform()->SetLocalScale(attackZoneNormalScale);
}

}  // namespace game
