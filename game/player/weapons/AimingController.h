// AimingController: the player's scope. While a gun with a first-person model is out, steady and not
// reloading, the scope button toggles a first-person view: the model shown, a narrower field of view, the
// body and the crosshair hidden. For a few frames after the scope turns on or off the camera rig is turned
// so that the crosshair sits over the virtual target.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/animation/AnimatorState.h"
#include "game/core/services/IResetable.h"
#include "game/player/weapons/GunType.h"
#include "game/player/weapons/IWeapon.h"

namespace game {

class FpsWeapon;
class FpsWeaponManager;
class Health;
class PivraCamera;
class RagdollHelper;
class ShotController;

class AimingController : public engine::MonoBehaviour, public IResetable {
public:
    AimingController() = default;
    // A copy finds its own parts when it is created.
    AimingController(const AimingController& other) : engine::MonoBehaviour(other), IResetable(other) {}

    // Scope aiming is possible this frame.
    virtual bool CanAim() const { return canAim; }
    virtual bool IsAiming() const { return isAiming; }
    void StopAiming();
    void ResetStates() override { StopAiming(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<AimingController>& t);

private:
    void StartLookDirectionAdjustment();
    void SetMuzzlesActive(IWeapon* gun, bool active);

    // Runtime state
    bool canAim = false;
    bool isAiming = false;
    int lookDirectionAdjustFrameCount = 0;
    engine::Vector3 aimTargetPosition;
    engine::Ref<IWeapon> weapon;
    engine::Ref<IWeapon> lastWeapon;
    engine::Ref<FpsWeapon> fpsWeapon;
    engine::Ref<FpsWeaponManager> fpsWeaponManager;
    engine::Ref<engine::GameObject> crosshairTransform;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Transform> cameraParentTransform;
    engine::Ref<engine::Camera> mainCamera;
    GunType lastGunType = GunType::Unknown;
    bool aimingRequested = false;
    bool wasAiming = false;
    engine::Ref<ShotController> shotController;
    engine::Ref<engine::Transform> virtualTarget;
    std::optional<AnimatorState> gunReloadState;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Health> heath;
    engine::Ref<PivraCamera> pivraCamera;
    engine::Ref<RagdollHelper> ragdollHelper;
    float defaultFieldOfView = 60.0f;
};

}  // namespace game
