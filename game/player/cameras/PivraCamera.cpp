/*
 * Awake collects the rig's motors, records its on-foot limits and creates the anchor objects;
 * OnEnable then places and starts the rig. Each update points the anchor at the target for the
 * current mode and then picks a motor. SetVehicle, ClearVehicle and SetWreck change the mode
 * between updates, while the pad handlers and followMotorTimer switch a vehicle view between the
 * main motor for free look and the follow motor.
 */
#include "game/player/cameras/PivraCamera.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/orbitcam/OrbitCam.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchPad.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/cameras/CameraAnchor.h"
#include "game/player/cameras/CameraPad.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/AnimationSimulator.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/AimingController.h"
#include "game/vehicles/damage/WreckHelper.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {

// The vehicle orbit swings behind the vehicle, slightly from above.
constexpr float VehicleTargetYaw = 0.0f;
constexpr float VehicleTargetPitch = 5.0f;
constexpr float VehicleTargetSpeed = 300.0f;
// Seconds after SetVehicle until UpdateAnchor clears the target yaw and pitch from the follow
// motor.
constexpr float ClearYawPitchDelay = 1.5f;

// BodyOffset goes with the player's root and the simulator's anchor; the body centre is used
// without an offset except while climbing.
const engine::Vector3 BodyOffset{0.0f, 1.0f, 0.0f};
const engine::Vector3 ClimbOffset{0.0f, -0.2f, 0.0f};
const engine::Vector3 GlideOffset{0.0f, 0.3f, 0.0f};
const engine::Vector3 AimingOffset{0.0f, -0.2f, 0.0f};

template <typename T>
T* PlayerPart(const PlayerModel* player) {
    engine::GameObject* o = player ? player->GameObject() : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

CameraAnchor* PivraCamera::Anchor() const {
    return anchor.get();
}

VehicleComponents* PivraCamera::Vehicle() const {
    return vehicle.get();
}

// A dead or null vehicle is ignored and leaves the current mode as it is; leaving a vehicle goes
// through ClearVehicle.
void PivraCamera::SetVehicle(VehicleComponents* newVehicle) {
    if (!engine::IsAlive(newVehicle))
        return;
    mode = PivraCameraMode::Vehicle;
    vehicle = newVehicle;
    const CameraViewSetting& view = newVehicle->cameraViewSetting;
    // The collision minimum, the distance and the maximum all get this one value, which leaves no
    // range between them: with a view distance of 6, all three are 6.
    const float d = view.distance;
    if (engine::OrbitCameraRig* rig = cameraController.get())
        rig->minCollisionDistance = d;
    if (engine::YawPitchMotor* m = mainMotor.get()) {
        m->distance = d;
        m->maxDistance = d;
        m->minPitch = vehicleMinPitch;
        m->maxPitch = vehicleMaxPitch;
    }
    if (engine::OrbitFollowMotor* m = followMotor.get()) {
        m->distance = d;
        m->maxDistance = d;
        m->SetTargetYawPitch(VehicleTargetYaw, VehicleTargetPitch, VehicleTargetSpeed, true);
    }
    if (CameraAnchor* a = anchor.get())
        a->Set(newVehicle->transform(), {0.0f, view.height, 0.0f});
    clearYawPitchTimer.Run(ClearYawPitchDelay);
}

// Restores the limits recorded in Awake. The anchor and the active motor are not touched here: the
// next update retargets the anchor to the player, and ChoosePlayerMotor replaces a follow motor
// that is still active.
void PivraCamera::ClearVehicle() {
    if (mode == PivraCameraMode::Player)
        return;
    mode = PivraCameraMode::Player;
    vehicle = nullptr;
    wreck = nullptr;
    if (engine::OrbitCameraRig* rig = cameraController.get())
        rig->minCollisionDistance = minCameraDistance;
    if (engine::YawPitchMotor* m = mainMotor.get()) {
        m->maxDistance = maxCameraDistance;
        // The vehicle's distance may lie outside the on-foot range: with limits of 2 and 5, a
        // distance of 8 becomes 5.
        m->distance = engine::Mathf::Clamp(m->distance, minCameraDistance, maxCameraDistance);
        m->minPitch = minPitch;
        m->maxPitch = maxPitch;
    }
}

void PivraCamera::SetWreck(WreckHelper* newWreck) {
    mode = PivraCameraMode::Wreck;
    wreck = newWreck;
    // The anchor keeps the offset it already has, so the height of the vehicle view carries over
    // to the wreck.
    if (CameraAnchor* a = anchor.get(); a && engine::IsAlive(newWreck))
        a->Set(newWreck->transform(), a->Offset());
}

void PivraCamera::Awake() {
    mainCamera = engine::Camera::main();
    if (!cameraController && transform()->parent())
        cameraController = transform()->parent()->gameObject()->GetComponent<engine::OrbitCameraRig>();
    if (engine::OrbitCameraRig* rig = cameraController.get()) {
        rig->SetCamera(mainCamera.get());
        // The rig is enabled here for the motor lookups only; OnEnable starts it again once the
        // anchor has a target.
        rig->SetEnabled(true);
        aimingMotor = rig->GetMotor("1st Person View");
        mainMotor = rig->GetMotor<engine::YawPitchMotor>("3rd Person Fixed");
        followMotor = rig->GetMotor<engine::OrbitFollowMotor>("3rd Person Follow");
        kinematicMotor = rig->GetMotor("3rd Person Fixed Kinematic");
        targetInMotor = rig->GetMotor("Targeting In");
        targetOutMotor = rig->GetMotor("Targeting Out");
        rig->SetEnabled(false);
        // This and the motor limits below must be read before SetVehicle overwrites them, since
        // ClearVehicle restores from these copies.
        minCameraDistance = rig->minCollisionDistance;
    } else {
        engine::Debug::LogErrorFormat("PivraCamera on '{0}' has no camera rig.", gameObject()->name());
    }
    if (engine::YawPitchMotor* m = mainMotor.get()) {
        maxCameraDistance = m->maxDistance;
        minPitch = m->minPitch;
        maxPitch = m->maxPitch;
    }
    if (engine::OrbitFollowMotor* m = followMotor.get()) {
        m->minPitch = vehicleMinPitch;
        m->maxPitch = vehicleMaxPitch;
    }

    player = ServiceLocator::GetPlayerModel();
    // Must exist before BindPlayer, which parents it to the player. BindPlayer returns early for a
    // player already bound, so an anchor made later would stay unparented until the player
    // changed.
    aimingAnchorTransform = engine::GameObject::Create("AimingAnchor", gameObject()->scene())->transform();
    BindPlayer();
    animationSimulator = ServiceLocator::Get<AnimationSimulator>(false);
    engine::GameObject* anchorObject = engine::GameObject::Create("CameraAnchor", gameObject()->scene());
    anchor = anchorObject->AddComponent<CameraAnchor>();
}

void PivraCamera::BindPlayer() {
    engine::GameObject* current = player ? player->GameObject() : nullptr;
    // UpdateAnchor calls this every time, so the component lookup and the parenting are done only
    // when the player object differs from the bound one.
    if (current == boundPlayer.get())
        return;
    boundPlayer = current;
    playerAimingController = PlayerPart<AimingController>(player);
    if (engine::Transform* a = aimingAnchorTransform.get(); a && current) {
        a->SetParent(current->transform(), false);
        a->SetLocalPosition(engine::Vector3::zero);
        a->SetLocalRotation(engine::Quaternion::identity);
    }
}

void PivraCamera::OnEnable() {
    engine::OrbitCameraRig* rig = cameraController.get();
    if (!rig)
        return;
    // The rig takes over the camera's world pose before the camera's local pose is zeroed; in the
    // other order the starting view would be lost.
    rig->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    transform()->SetLocalPosition(engine::Vector3::zero);
    transform()->SetLocalRotation(engine::Quaternion::identity);
    rig->SetAnchor(anchor ? anchor->transform() : nullptr);
    // Gives the anchor its target before the rig starts. On the first enable this call also uses
    // up firstFrame, so the motor choice is skipped here and begins with the next call.
    UpdateAnchor();
    rig->SetEnabled(true);
}

void PivraCamera::Start() {
    cameraPad = FindCameraPad();
    if (engine::TouchPad* pad = cameraPad.get()) {
        pad->onTouchStarted.Add([this] { OnPadTouchStarted(); }, this);
        pad->onTouchEnded.Add([this] { OnPadTouchEnded(); }, this);
    }
}

void PivraCamera::Update() {
    UpdateAnchor();
}

void PivraCamera::OnDisable() {
    if (engine::OrbitCameraRig* rig = cameraController.get())
        rig->SetEnabled(false);
}

void PivraCamera::OnDestroy() {
    if (engine::TouchPad* pad = cameraPad.get()) {
        pad->onTouchStarted.RemoveOwner(this);
        pad->onTouchEnded.RemoveOwner(this);
    }
}

void PivraCamera::UpdateAnchor() {
    CameraAnchor* a = anchor.get();
    if (!a)
        return;
    BindPlayer();
    // Stopping the timer makes the clearing happen once per SetVehicle.
    if (clearYawPitchTimer.Done()) {
        clearYawPitchTimer.Stop();
        if (engine::OrbitFollowMotor* m = followMotor.get())
            m->ClearTargetYawPitch();
    }

    bool grabbing = false;
    if (mode == PivraCameraMode::Vehicle || mode == PivraCameraMode::Wreck) {
        // Only the yaw is copied, so the anchor stays level on slopes: a vehicle at 12, 90, 5
        // gives 0, 90, 0.
        if (VehicleComponents* v = vehicle.get())
            a->transform()->SetEulerAngles({0.0f, v->transform()->eulerAngles().y, 0.0f});
        if (followMotorTimer.Done()) {
            followMotorTimer.Stop();
            if (IsActive(mainMotor.get()))
                Activate(followMotor.get());
        }
        // Covers a main motor that is active with no touch and no delay pending, as when the
        // player gets into a vehicle from the on-foot view.
        if (!touched && !followMotorTimer.Running() && IsActive(mainMotor.get()))
            Activate(followMotor.get());
    } else {
        UpdatePlayerAnchor(grabbing);
    }

    AimingController* aiming = playerAimingController.get();
    const bool isAiming = aiming && aiming->IsAiming();
    // Runs after UpdatePlayerAnchor, so the aiming anchor replaces the target chosen there.
    if (isAiming) {
        a->Set(aimingAnchorTransform.get(), AimingOffset);
        Activate(aimingMotor.get());
    } else if (wasAiming) {
        // On the first update after aiming, the anchor jumps to its current target.
        a->TeleportToTarget();
    }
    wasAiming = isAiming;

    if (mode == PivraCameraMode::Player && !firstFrame)
        ChoosePlayerMotor(grabbing, isAiming);
    firstFrame = false;
}

// The first matching case wins: ragdoll, no climb module, first frame, climbing, gliding, a grab,
// then plain walking. Without a player root the anchor keeps its last target.
void PivraCamera::UpdatePlayerAnchor(bool& grabbing) {
    CameraAnchor* a = anchor.get();
    engine::Transform* root = player ? player->Transform() : nullptr;
    if (!root)
        return;
    RagdollHelper* ragdoll = player->RagdollHelper();
    ClimbController* climb = player->ClimbController();
    if (ragdoll && ragdoll->Ragdolled()) {
        engine::Transform* pelvis = player->PelvisTransform();
        if (pelvis && a->Target() != pelvis)
            a->Set(pelvis, engine::Vector3::zero);
        return;
    }
    if (!climb) {
        // Set only when the target differs. After aiming it is the aiming anchor, so the root and
        // its offset are put back.
        if (a->Target() != root)
            a->Set(root, BodyOffset);
        return;
    }
    engine::Transform* bodyCenter = climb->bodyCenter ? climb->bodyCenter.get() : root;
    GlideController* glide = player->GlideController();
    AdvancedFightController* fight = player->FightController();
    AnimationSimulator* simulator = animationSimulator.get();
    if (firstFrame) {
        a->Set(bodyCenter, engine::Vector3::zero);
    } else if (climb->Running()) {
        a->Set(bodyCenter, ClimbOffset);
    } else if (glide && glide->Running()) {
        a->Set(root, GlideOffset);
    } else if (fight && fight->RunningCustomMovement() && simulator) {
        // Grabbing is reported only when the simulator exists; otherwise the body centre is
        // followed and the usual motor choice applies.
        a->Set(simulator->cameraAnchor.get(), BodyOffset);
        grabbing = true;
    } else {
        a->Set(bodyCenter, engine::Vector3::zero);
    }
}

// Each switch starts from one particular active motor, so a targeting motor that is already
// running is left alone instead of being activated again every frame. When the grab is over, an
// active kinematic motor hands over to the targeting in motor.
void PivraCamera::ChoosePlayerMotor(bool grabbing, bool aiming) {
    if (grabbing) {
        if (IsActive(mainMotor.get()))
            Activate(targetOutMotor.get());
        return;
    }
    if (IsActive(kinematicMotor.get()))
        Activate(targetInMotor.get());
    else if (IsActive(followMotor.get()))
        Activate(mainMotor.get());
    else if (IsActive(aimingMotor.get()) && !aiming)
        Activate(mainMotor.get());
}

bool PivraCamera::IsActive(const engine::CameraMotor* motor) const {
    const engine::OrbitCameraRig* rig = cameraController.get();
    // The null check on motor matters: without it, a missing motor would match a rig that has no
    // active motor.
    return motor && rig && rig->activeMotor() == motor;
}

void PivraCamera::Activate(engine::CameraMotor* motor) {
    engine::OrbitCameraRig* rig = cameraController.get();
    if (motor && rig)
        rig->ActivateMotor(motor);
}

void PivraCamera::OnPadTouchStarted() {
    touched = true;
    if (isActiveAndEnabled() && vehicle) {
        // Cancels a pending return to the follow motor. If a touch ends and a new one starts 1
        // second later, the old 1.5 second delay would otherwise run out under the finger.
        followMotorTimer.Stop();
        if (IsActive(followMotor.get()))
            Activate(mainMotor.get());
    }
}

void PivraCamera::OnPadTouchEnded() {
    touched = false;
    // This also runs on foot, where the timer is not read; after a quick entry into a vehicle the
    // rest of the delay still holds back the follow motor.
    followMotorTimer.Run(followMotorDelay);
}

float PivraCamera::VehicleViewMaxPitch() const {
    // Outside vehicle mode, or without a main motor, the configured default is returned.
    return mode == PivraCameraMode::Vehicle && mainMotor ? mainMotor->maxPitch : vehicleMaxPitch;
}

void PivraCamera::SetVehicleViewMaxPitch(float pitch) {
    if (mode != PivraCameraMode::Vehicle)
        return;
    // Both motors get the limit, so it holds in free look as well as while following.
    if (engine::YawPitchMotor* m = mainMotor.get())
        m->maxPitch = pitch;
    if (engine::OrbitFollowMotor* m = followMotor.get())
        m->maxPitch = pitch;
}

void PivraCamera::Describe(engine::TypeBuilder<PivraCamera>& t) {
    engine::Field(t, "cameraController", &PivraCamera::cameraController);
    engine::Field(t, "followMotorDelay", &PivraCamera::followMotorDelay);
    engine::Field(t, "vehicleMinPitch", &PivraCamera::vehicleMinPitch);
    engine::Field(t, "vehicleMaxPitch", &PivraCamera::vehicleMaxPitch);
}

}  // namespace game
