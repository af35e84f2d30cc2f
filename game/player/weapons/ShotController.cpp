/*
 * Keeps a character's guns, hand placement and torso animation in step with one selected gun type.
 * Awake collects the guns and subscribes to their events; Control, called from outside each frame,
 * shows the selected gun, places the hand target and fires. Run and Stop only flip the running
 * flag and restart the blend timer; Update turns that timer into the layer weight, and
 * OnAnimatorIK reads the weight back to pull the hands onto the gun.
 */
#include "game/player/weapons/ShotController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/ai/npc/AIScanner.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/weapons/WeaponLauncher.h"

namespace game {

using engine::Vector3;

// Runtime members are left at their defaults on purpose: copied gun references would point at the
// source character's guns. A new editor-set field must be added to this list, or copies lose it.
ShotController::ShotController(const ShotController& other)
    : engine::MonoBehaviour(other),
      ICharacterModule(other),
      defaultFightType(other.defaultFightType),
      defaultWeapon(other.defaultWeapon),
      targetTags(other.targetTags),
      layerBlendDuration(other.layerBlendDuration),
      gunType(other.gunType),
      aimOnVirtualTarget(other.aimOnVirtualTarget),
      ikMappings(other.ikMappings),
      rightHandIkTarget(other.rightHandIkTarget) {}

void ShotController::Describe(engine::TypeBuilder<ShotController>& t) {
    using Self = ShotController;
    engine::Field(t, "defaultFightType", &Self::defaultFightType);
    engine::Field(t, "defaultWeapon", &Self::defaultWeapon);
    engine::Field(t, "targetTags", &Self::targetTags);
    engine::Field(t, "layerBlendDuration", &Self::layerBlendDuration);
    engine::Field(t, "gunType", &Self::gunType);
    engine::Field(t, "aimOnVirtualTarget", &Self::aimOnVirtualTarget);
    engine::Field(t, "rightHandIkTarget", &Self::rightHandIkTarget);
}

void ShotController::Awake() {
    animatorHandler = CustomUnityExtensions::GetComponentSafe<PlayerAnimatorHandler>(this);
    // Inactive children are asked for too, because guns spend much of their time hidden.
    for (IWeapon* weapon : GetComponentsInChildren<IWeapon>(true))
        weapons.emplace_back(weapon);
    if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget))
        virtualTarget = target->transform();
    // While not running, the weight is 1 - progress, so a timer that counts as done gives 0 and
    // the gun pose does not show at creation.
    layerBlendTimer.FakeDone(layerBlendDuration);
    isPlayer = gameObject()->tag() == Tags::Player;
    // Types are pushed in the same pass as the guns are visited, so both lists share their
    // indexes.
    for (const auto& weapon : weapons) {
        gunTypes.push_back(weapon->GetGunType());
        weapon->RegisterOnShot(IWeapon::Callback(this, &ShotController::OnShot));
        weapon->RegisterOnReload(IWeapon::Callback(this, &ShotController::OnReload));
        weapon->SetOwner(gameObject());
    }
}

void ShotController::Start() {
    // Guns start hidden, and Control shows the selected one once the module runs. The typeid test
    // matches WeaponLauncher exactly, so a class derived from it keeps its own target tags.
    for (const auto& weapon : weapons) {
        weapon->GetGameObject()->SetActive(false);
        if (typeid(*weapon) == typeid(WeaponLauncher))
            static_cast<WeaponLauncher*>(weapon.get())->TargetTag = targetTags;
    }
}

void ShotController::OnDestroy() {
    // A gun may be gone before its owner. The rest are unsubscribed with the same object and
    // method pair that Awake registered, so no gun calls back into a destroyed controller.
    for (const auto& weapon : weapons) {
        if (!weapon)
            continue;
        weapon->UnregisterOnShot(IWeapon::Callback(this, &ShotController::OnShot));
        weapon->UnregisterOnReload(IWeapon::Callback(this, &ShotController::OnReload));
    }
}

// Called by the gun's own event, so animation and noise follow shots, not button presses.
void ShotController::OnShot() {
    if (animatorHandler)
        animatorHandler->TriggerShot();
    // The NPCs within hearing notice the player's shots.
    if (isPlayer)
        AIScanner::SetLastNoiseTime(engine::Time::time());
}

void ShotController::OnReload() {
    if (animatorHandler)
        animatorHandler->TriggerReload();
}

// Update disables the component after a fade-out, so it has to be enabled again here for the
// fade-in to advance.
void ShotController::Run() {
    running = true;
    layerBlendTimer.Run(layerBlendDuration);
    SetEnabled(true);
}

// The component stays enabled so that Update can play the fade-out. Guns are hidden before
// ShowDefaultWeapon, which looks at whether any is still out.
void ShotController::Stop() {
    running = false;
    for (const auto& weapon : weapons)
        if (weapon)
            weapon->GetGameObject()->SetActive(false);
    ShowDefaultWeapon();
    layerBlendTimer.Run(layerBlendDuration);
}

void ShotController::Update() {
    // The same timer serves both directions: at progress 0.25 the weight is 0.25 after Run and
    // 0.75 after Stop.
    const float progress = layerBlendTimer.GetProgress();
    if (animatorHandler)
        animatorHandler->SetTorsoGunLayerWeight(running ? progress : 1.0f - progress);
    if (!running && !layerBlendTimer.InProgress())
        SetEnabled(false);
}

void ShotController::Control(bool attackPressed, bool attackDownPressed) {
    // Loop fire is cleared first and set again at the end from the gun's state, so it stays off
    // when no gun is selected.
    if (animatorHandler) {
        animatorHandler->SetGun(gunType);
        animatorHandler->SetLoopGunFire(false);
    }
    if (running) {
        for (const auto& weapon : weapons)
            if (weapon)
                weapon->GetGameObject()->SetActive(weapon->GetGunType() == gunType);
        if (gunType != GunType::Unknown && defaultFightType != FightType::Unarmed && defaultWeapon &&
            defaultWeapon->activeSelf())
            defaultWeapon->SetActive(false);
    }

    // The cached mapping's gunType serves as the key: the lookup is skipped while it equals the
    // selected type, unless debugging asks for it every frame.
    if (ikMappings && (gunIKMapping.gunType != gunType || debugging)) {
        if (ikMappings->TryGetMapping(gunType, gunIKMapping) && gunIKMapping.useRightHandIK &&
            rightHandIkTarget) {
            rightHandIkTarget->SetLocalPosition(gunIKMapping.rightHandIKLocalPosition);
            rightHandIkTarget->SetLocalRotation(gunIKMapping.rightHandIKLocalRotation);
        }
    }

    IWeapon* weapon = GetWeapon();
    // Only a gun that is out fires: a hidden one (in a vehicle, climbing) stays silent.
    if (weapon && running && attackPressed && (weapon->IsAutomat() || attackDownPressed)) {
        // The body turns on the level only, while the projectile gets the true height. From (0, 1,
        // 0) with the target at (3, 5, 4), the character faces (3, 1, 4). A target straight above
        // or below leaves no direction to face, so that turn is skipped.
        if (aimOnVirtualTarget && virtualTarget) {
            const Vector3 targetPosition = virtualTarget->position();
            Vector3 level = targetPosition;
            level.y = transform()->position().y;
            if ((level - transform()->position()).sqrMagnitude() > 0.0f)
                transform()->LookAt(level);
            weapon->FocusMissileOuterTo(targetPosition);
        }
        weapon->Shoot();
    }
    if (weapon && animatorHandler)
        animatorHandler->SetLoopGunFire(weapon->Shooting());
}

// The first gun of the type wins; null means that the character has none, which callers must
// check.
IWeapon* ShotController::GetWeapon(GunType type) const {
    for (const auto& weapon : weapons)
        if (weapon && weapon->GetGunType() == type)
            return weapon.get();
    return nullptr;
}

// Guns that are gone are left out, so indexes match GunTypes() only while every gun still exists.
std::vector<IWeapon*> ShotController::GetAllWeapons() const {
    std::vector<IWeapon*> all;
    for (const auto& weapon : weapons)
        if (weapon)
            all.push_back(weapon.get());
    return all;
}

void ShotController::ShowDefaultWeapon() {
    if (!isPlayer || defaultFightType == FightType::Unarmed || !defaultWeapon || defaultWeapon->activeSelf())
        return;
    // After Stop a gun can still be selected although none is visible, so the type alone does not
    // decide.
    bool allHidden = true;
    for (const auto& weapon : weapons)
        if (weapon && weapon->GetGameObject()->activeSelf())
            allHidden = false;
    if (gunType == GunType::Unknown || allHidden)
        defaultWeapon->SetActive(true);
}

void ShotController::HideDefaultWeapon() {
    if (isPlayer && gunType == GunType::Unknown && defaultFightType != FightType::Unarmed && defaultWeapon &&
        defaultWeapon->activeSelf())
        defaultWeapon->SetActive(false);
}

void ShotController::OnAnimatorIK(int) {
    if (!animatorHandler)
        return;
    const float weight = animatorHandler->TorsoGunLayerWeight();
    IWeapon* weapon = GetWeapon();
    engine::Transform* grip = weapon ? weapon->GetLeftHandPosition() : nullptr;
    engine::Animator* animator = animatorHandler->Animator();
    // Without weight, grip or animator, both hands are left to the animation.
    if (weight <= 0.0f || !grip || !animator)
        return;
    Vector3 offset;
    if (ikMappings && gunIKMapping.gunType != GunType::Unknown) {
        if (gunIKMapping.useLeftHandIKOffset)
            offset = gunIKMapping.leftHandOffset;
        // Control places this target when it loads the mapping, so the right hand relies on
        // Control having run for the selected gun.
        if (gunIKMapping.useRightHandIK && rightHandIkTarget) {
            animator->SetIKPosition(engine::AvatarIKGoal::RightHand, rightHandIkTarget->position());
            animator->SetIKRotation(engine::AvatarIKGoal::RightHand, rightHandIkTarget->rotation());
            animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, weight);
            animator->SetIKRotationWeight(engine::AvatarIKGoal::RightHand, weight);
        }
    }
    // The offset is given in the grip's own axes and is rotated with it, so it holds while the gun
    // turns.
    animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, grip->position() + grip->rotation() * offset);
    animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, weight);
}

}  // namespace game
