/*
 * Runs the player's scope as a toggle followed by a state check made once a frame. Update flips
 * the request, and LateUpdate decides whether the scope may be on, enters or leaves it, and then
 * records this frame's state. Comparing wasAiming with isAiming is how LateUpdate detects a
 * change, so both must be settled before the last lines copy them. Whatever entering changes
 * (crosshair, body renderers, muzzles, field of view) is put back by StopAiming, which death, a
 * state reset and destruction also use.
 */
#include "game/player/weapons/AimingController.h"

#include "engine/anim/Animator.h"
#include "engine/orbitcam/OrbitCameraRig.h"
#include "game/core/health/Health.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/cameras/PivraCamera.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/FpsWeapon.h"
#include "game/player/weapons/FpsWeaponManager.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponLauncher.h"

namespace game {

using engine::Vector3;

void AimingController::Describe(engine::TypeBuilder<AimingController>&) {}

void AimingController::Awake() {
    // Without a crosshair there is no scope: nothing else is looked up.
    crosshairTransform = ServiceLocator::GetGameObject(Tags::CrossHair, false);
    if (!crosshairTransform) {
        // Disabling the component keeps Update and LateUpdate from running, which is why
        // LateUpdate can use the crosshair without checking it.
        SetEnabled(false);
        return;
    }
    // The scope needs the orbit camera; a scene without one simply has no scope.
    pivraCamera = ServiceLocator::Get<PivraCamera>(false);
    fpsWeaponManager = ServiceLocator::Get<FpsWeaponManager>(false);
    if (auto* rig = ServiceLocator::Get<engine::OrbitCameraRig>(false))
        cameraParentTransform = rig->transform();
    heath = CustomUnityExtensions::GetComponentSafe<Health>(this);
    animator = CustomUnityExtensions::GetComponentSafe<engine::Animator>(this);
    shotController = CustomUnityExtensions::GetComponentSafe<ShotController>(this);
    ragdollHelper = CustomUnityExtensions::GetComponentSafe<RagdollHelper>(this);
    if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget))
        virtualTarget = target->transform();
    // Layer 1 is also the layer whose weight LateUpdate reads to tell whether the gun is up.
    if (animator)
        gunReloadState.emplace("TorsoGunLayer.GunReload", animator.get(), 1);
    mainCamera = engine::Camera::main();
    // Read once, before any scope has narrowed the view; StopAiming returns the camera to this
    // value.
    if (mainCamera)
        defaultFieldOfView = mainCamera->fieldOfView();
}

void AimingController::Update() {
    // Only the wish changes here. Entering and leaving happen in LateUpdate, which drops the wish
    // when the gun state forbids aiming.
    if (InputUtils::ScopeAim.IsDown())
        aimingRequested = !aimingRequested;
}

void AimingController::LateUpdate() {
    // Death or a disabled orbit camera ends the scope at once, without turning the body or the
    // rig. Returning here also leaves lastGunType and any remaining adjustment frames as they
    // were.
    if ((heath && heath->Dead()) || !pivraCamera || !pivraCamera->enabled()) {
        StopAiming();
        canAim = false;
        return;
    }
    // Without an animator the weight is 0, which fails the 0.5 test below, so the scope stays
    // unavailable.
    const float layerWeight = animator ? animator->GetLayerWeight(1) : 0.0f;
    const GunType gunType = shotController ? shotController->gunType : GunType::Unknown;
    // The lookups run only when the type changes. lastWeapon still holds the previous gun at this
    // point, and StopAiming needs that to give the right gun its muzzles back.
    if (gunType != lastGunType) {
        weapon = shotController ? shotController->GetWeapon() : nullptr;
        fpsWeapon = fpsWeaponManager ? fpsWeaponManager->FindWeapon(gunType) : nullptr;
    }
    // The gunType == lastGunType test makes the frame of a gun change fail, so swapping guns while
    // scoped always leaves the scope first. A missing reload state or ragdoll helper does not
    // block aiming, but a missing first-person model does.
    canAim = fpsWeapon && layerWeight > 0.5f && gunType == lastGunType &&
             !(gunReloadState && gunReloadState->Running()) &&
             !(ragdollHelper && ragdollHelper->Ragdolled()) &&
             !(animator && animator->GetFloat("Forward") >= 1.5f);

    if (canAim) {
        isAiming = aimingRequested;
        // Already in the scope: only the field of view is applied again. The branch below handles
        // the first scoped frame, and with no request the exit is left to the wasAiming check
        // further down.
        if (aimingRequested && wasAiming) {
            if (mainCamera)
                mainCamera->SetFieldOfView(fpsWeapon->fieldOfView);
        } else if (aimingRequested) {
            crosshairTransform->SetActive(false);
            renderers.clear();
            for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
                // Only renderers that are on now are remembered, so parts that were already hidden
                // stay hidden when the scope closes.
                if (renderer->enabled()) {
                    renderer->SetEnabled(false);
                    renderers.emplace_back(renderer);
                }
            }
            SetMuzzlesActive(weapon.get(), false);
            // Shown after the renderer sweep, so that a model placed below this object would not
            // be switched off with the body.
            fpsWeapon->gameObject()->SetActive(true);
            if (mainCamera)
                mainCamera->SetFieldOfView(fpsWeapon->fieldOfView);
            // Comes after the field of view change, because the screen-to-world conversion inside
            // depends on it.
            StartLookDirectionAdjustment();
        }
    } else {
        isAiming = false;
        aimingRequested = false;
    }

    if (wasAiming && !isAiming) {
        // Toggled off by the player: face where the scope looked.
        if (canAim && virtualTarget) {
            Vector3 level = virtualTarget->position();
            // Levelling the target to the player's own height keeps the turn purely horizontal. A
            // target straight above, say player (2,1,3) and target (2,5,3), levels to the player's
            // own position; the length check then skips a turn that would have no direction.
            level.y = transform()->position().y;
            if ((level - transform()->position()).sqrMagnitude() > 0.0f)
                transform()->LookAt(level);
        }
        // Restores the normal field of view before the adjustment is computed, since the
        // crosshair's world point depends on it.
        StopAiming();
        StartLookDirectionAdjustment();
    }

    // The count drops in the same frame it is set, so a start value of 5 turns the rig in this
    // frame and the four that follow.
    if (lookDirectionAdjustFrameCount > 0) {
        if (cameraParentTransform)
            cameraParentTransform->LookAt(aimTargetPosition);
        --lookDirectionAdjustFrameCount;
    }

    wasAiming = isAiming;
    lastGunType = gunType;
    lastWeapon = weapon;
}

// Finds the point the rig must face for the crosshair, which need not be at the screen centre, to
// cover the virtual target. The crosshair is projected to the target's depth, and its sideways
// miss is subtracted from the target. With the rig at the origin, the target at (0,0,10) and the
// crosshair landing on (1,0,10), the miss is (1,0,0) and the rig is aimed at (-1,0,10).
void AimingController::StartLookDirectionAdjustment() {
    if (!virtualTarget || !cameraParentTransform || !mainCamera || !crosshairTransform)
        return;
    const Vector3 v = virtualTarget->position();
    engine::Transform* root = cameraParentTransform.get();
    root->LookAt(v);
    const Vector3 forward = root->forward();
    const float d = Vector3::Dot(v - root->position(), forward);
    Vector3 screen = crosshairTransform->transform()->position();
    screen.z = d;
    const Vector3 p = mainCamera->ScreenToWorldPoint(screen);
    const Vector3 offset = p - v;
    // Subtracting the part along forward leaves only the sideways and vertical miss, so depth does
    // not influence the correction.
    aimTargetPosition = v - (offset - forward * Vector3::Dot(offset, forward));
    lookDirectionAdjustFrameCount = 5;
}

void AimingController::SetMuzzlesActive(IWeapon* gun, bool active) {
    // A null gun or one that is not a WeaponLauncher gives null here and is left alone.
    auto* launcher = dynamic_cast<WeaponLauncher*>(gun);
    if (!launcher)
        return;
    for (const auto& outer : launcher->MissileOuter)
        if (outer)
            outer->gameObject()->SetActive(active);
}

void AimingController::StopAiming() {
    // Both flags are tested because on a normal exit isAiming is already false while wasAiming is
    // still true. The early return makes repeated calls harmless, such as those made every frame
    // while the player is dead.
    if (!wasAiming && !isAiming)
        return;
    if (fpsWeaponManager)
        fpsWeaponManager->HideWeapons();
    if (crosshairTransform)
        crosshairTransform->SetActive(true);
    for (const auto& renderer : renderers)
        if (renderer)
            renderer->SetEnabled(true);
    renderers.clear();
    // lastWeapon is the gun whose muzzles were hidden; after a gun change, weapon already refers
    // to the new one.
    SetMuzzlesActive(lastWeapon.get(), true);
    isAiming = false;
    aimingRequested = false;
    wasAiming = false;
    if (mainCamera)
        mainCamera->SetFieldOfView(defaultFieldOfView);
}

// Hands the crosshair and the camera back in their normal state if the player is destroyed while
// scoped.
void AimingController::OnDestroy() {
    StopAiming();
}

}  // namespace game
