// CameraManager: the scene service on the camera object that keeps exactly one of its camera behaviours
// enabled: the orbit camera (on foot and in most vehicles, also while a wreck is watched), the skateboard,
// helicopter and airplane cameras, or a shop camera; or none, with the camera back at its starting pose
// (the menu). The vehicle drivers, the wreck logic and the shops call it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class AirplaneCamera;
class ClothesShopCamera;
class DogShopCamera;
class GunShopCamera;
class HelicopterCamera;
class PivraCamera;
class SkateboardCamera;
class VehicleComponents;
class WreckHelper;

class CameraManager : public engine::MonoBehaviour {
public:
    // Enables the behaviour and disables every other one it manages (absent entries are skipped); one that
    // is not managed disables them all.
    void EnableCamera(engine::Behaviour* toEnable);
    void SetPivraCamera();
    // The orbit camera, following the player on foot.
    void SetPlayerCamera();
    // The orbit camera, following the vehicle.
    void SetVehicleCamera(VehicleComponents* vehicle);
    void SetHelicopterCamera(engine::Transform* target);
    void SetAircraftCamera(engine::Transform* target);
    void SetSkateboardCamera(engine::GameObject* skateboard);
    // The orbit camera watches the wreck; the enabled camera stays as it is.
    void SetWreckCamera(WreckHelper* wreck);
    bool RunningWreckCamera() const;
    void SetGunShopCamera();
    void SetClothesShopCamera();
    void SetDogShopCamera();
    // No camera behaviour, and the camera at the pose it had at creation.
    void SetMenuCamera();

    void Awake() override;

    // The camera behaviours of the object, found at creation.
    engine::Ref<GunShopCamera> gunShopCamera;
    engine::Ref<ClothesShopCamera> clothesShopCamera;
    engine::Ref<HelicopterCamera> helicopterCamera;
    engine::Ref<SkateboardCamera> skateboardCamera;
    engine::Ref<AirplaneCamera> airplaneCamera;
    engine::Ref<PivraCamera> pivraCamera;
    engine::Ref<DogShopCamera> dogShopCamera;

    // Runtime state
    std::vector<engine::Ref<engine::Behaviour>> cameras;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
};

}  // namespace game
