// PlayerGunHandle: the gun mount of a tank, mech or helicopter that the player drives. While the vehicle's
// manager is active and the vehicle's fire button is held, the mount turns to the virtual target (at most
// maxFixAngle from its rest pose when limitFixAngle) and its weapon controller fires the current weapon.
// The weapon controller is switched on and off with the handle.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

class IVehicleManager;
class WeaponController;

class PlayerGunHandle : public engine::MonoBehaviour {
public:
    std::string buttonName = "MiniGunButton";
    game::VehicleType VehicleType = game::VehicleType::Tank;
    bool limitFixAngle = false;
    float maxFixAngle = 5.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    WeaponController* Weapons() const { return weaponController.get(); }

    static void Describe(engine::TypeBuilder<PlayerGunHandle>& t);

private:
    // Runtime state
    engine::Ref<WeaponController> weaponController;
    engine::Ref<engine::Component> vehicleManager;  // the IVehicleManager, held by its component
    engine::Ref<engine::Transform> virtualTargetTransform;
};

}  // namespace game
