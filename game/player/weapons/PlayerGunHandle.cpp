/*
 * Aims and fires a gun mounted on a vehicle. Awake looks up the parts once: the weapon controller
 * below, the vehicle's manager above and the aim target. Update then passes two gates, active
 * manager and pressed button, before it turns the mount, limits the turn and fires, in that order.
 * A mount without a manager never gets past the first gate.
 */
#include "game/player/weapons/PlayerGunHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/weapons/WeaponController.h"
#include "game/vehicles/hub/IVehicleManager.h"

namespace game {

namespace {

// The manager of the kind on the object or its nearest ancestor that has one.
engine::Component* FindManager(engine::Transform* from, game::VehicleType type) {
    // The search begins at the object itself, and a manager of another type does not end it: a
    // Tank mount below a Mech manager keeps climbing until a Tank manager or the root is reached.
    for (engine::Transform* t = from; t; t = t->parent())
        for (IVehicleManager* manager : t->gameObject()->GetComponents<IVehicleManager>())
            if (manager->ManagedVehicleType() == type)
                return dynamic_cast<engine::Component*>(manager);
    return nullptr;
}

std::string KindName(game::VehicleType type) {
    for (const auto& [value, name] : engine::EnumCodec<game::VehicleType>::Names())
        if (value == type)
            return std::string(name);
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void PlayerGunHandle::Describe(engine::TypeBuilder<PlayerGunHandle>& t) {
    engine::Field(t, "buttonName", &PlayerGunHandle::buttonName);
    engine::Field(t, "VehicleType", &PlayerGunHandle::VehicleType);
    engine::Field(t, "limitFixAngle", &PlayerGunHandle::limitFixAngle);
    engine::Field(t, "maxFixAngle", &PlayerGunHandle::maxFixAngle);
}

void PlayerGunHandle::Awake() {
    weaponController = GetComponentInChildren<WeaponController>();
    // Any other vehicle type skips the search, so the manager stays null, the error below is
    // logged and Update does nothing.
    const bool managed = VehicleType == game::VehicleType::Mech || VehicleType == game::VehicleType::Tank ||
                         VehicleType == game::VehicleType::Helicopter;
    if (managed)
        vehicleManager = FindManager(transform(), VehicleType);
    if (!vehicleManager)
        engine::Debug::LogErrorFormat(
            "The {0} manager was not found on parents of game object with name '{1}'.", KindName(VehicleType),
            gameObject()->name());
    if (engine::GameObject* target = ServiceLocator::GetGameObject(Tags::VirtualTarget))
        virtualTargetTransform = target->transform();
    if (weaponController)
        weaponController->SetEnabled(false);
}

void PlayerGunHandle::OnEnable() {
    if (weaponController)
        weaponController->SetEnabled(true);
}

void PlayerGunHandle::OnDisable() {
    if (weaponController)
        weaponController->SetEnabled(false);
}

void PlayerGunHandle::Update() {
    // The reference holds a plain component, so the interface is recovered by a cast, which gives
    // null for a null reference.
    auto* manager = dynamic_cast<IVehicleManager*>(vehicleManager.get());
    if (!manager || !manager->ManagerActive())
        return;
    if (!InputUtils::GetVehicleButton(VehicleType, buttonName))
        return;
    if (virtualTargetTransform)
        transform()->LookAt(virtualTargetTransform->position());
    // Runs after LookAt, which sets an unlimited rotation. Starting from identity, the result goes
    // at most maxFixAngle degrees towards the current one: with 5, a turn of 12 is cut to 5 and a
    // turn of 3 is kept.
    if (limitFixAngle)
        transform()->SetLocalRotation(engine::Quaternion::RotateTowards(
            engine::Quaternion::identity, transform()->localRotation(), maxFixAngle));
    if (weaponController)
        weaponController->LaunchWeapon();
}

}  // namespace game
