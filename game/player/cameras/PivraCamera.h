// PivraCamera: the game's driver of the orbit-camera rig that follows the player on foot, in cars, on bikes,
// bicycles and gyroboards, in tanks and in the mech, and that watches a wreck. It decides what the rig's
// anchor follows (body, ragdoll, climbing, gliding, grabs, aiming, the vehicle), which motor runs, and the
// distances and pitch limits for each situation. In a vehicle the camera follows the vehicle's heading;
// touching the camera pad gives free look while it is touched and followMotorDelay seconds after.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/cameras/PivraCameraMode.h"

namespace engine {
class Camera;
class CameraMotor;
class OrbitCameraRig;
class OrbitFollowMotor;
class TouchPad;
class YawPitchMotor;
}  // namespace engine

namespace game {

class AimingController;
class AnimationSimulator;
class CameraAnchor;
class PlayerModel;
class VehicleComponents;
class WreckHelper;

class PivraCamera : public engine::MonoBehaviour {
public:
    // The rig above the camera; its parent's rig when not set.
    engine::Ref<engine::OrbitCameraRig> cameraController;
    float followMotorDelay = 1.5f;
    float vehicleMinPitch = -7.0f;
    float vehicleMaxPitch = 30.0f;

    // Follows the vehicle at its camera setting's distance and height.
    void SetVehicle(VehicleComponents* vehicle);
    // Back to the player with the on-foot distances and limits; nothing on foot.
    void ClearVehicle();
    // The current vehicle view's lowest look down (`vehicleMaxPitch` when it starts); a change lasts until
    // the camera follows another vehicle. Ignored on foot.
    float VehicleViewMaxPitch() const;
    void SetVehicleViewMaxPitch(float pitch);
    void SetWreck(WreckHelper* wreck);
    bool TargetingWreck() const { return mode == PivraCameraMode::Wreck; }

    PivraCameraMode Mode() const { return mode; }
    CameraAnchor* Anchor() const;
    VehicleComponents* Vehicle() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<PivraCamera>& t);

private:
    // Takes the aiming module and puts the aiming anchor under the facade's player when it has changed
    // (a player made after the camera, or switched).
    void BindPlayer();
    void UpdateAnchor();
    void UpdatePlayerAnchor(bool& grabbing);
    void ChoosePlayerMotor(bool grabbing, bool aiming);
    bool IsActive(const engine::CameraMotor* motor) const;
    void Activate(engine::CameraMotor* motor);
    void OnPadTouchStarted();
    void OnPadTouchEnded();

    // Runtime state
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::CameraMotor> aimingMotor;
    engine::Ref<engine::YawPitchMotor> mainMotor;
    engine::Ref<engine::OrbitFollowMotor> followMotor;
    engine::Ref<engine::CameraMotor> kinematicMotor;
    engine::Ref<engine::CameraMotor> targetInMotor;
    engine::Ref<engine::CameraMotor> targetOutMotor;
    PlayerModel* player = nullptr;
    engine::Ref<engine::GameObject> boundPlayer;
    engine::Ref<AimingController> playerAimingController;
    engine::Ref<engine::Transform> aimingAnchorTransform;
    engine::Ref<AnimationSimulator> animationSimulator;
    engine::Ref<CameraAnchor> anchor;
    engine::Ref<engine::TouchPad> cameraPad;
    float minCameraDistance = 0.0f;
    float maxCameraDistance = 0.0f;
    float minPitch = 0.0f;
    float maxPitch = 0.0f;
    PivraCameraMode mode = PivraCameraMode::Player;
    engine::Ref<VehicleComponents> vehicle;
    engine::Ref<WreckHelper> wreck;
    bool firstFrame = true;
    bool wasAiming = false;
    bool touched = false;
    DurationTimer followMotorTimer;
    DurationTimer clearYawPitchTimer;
};

}  // namespace game
