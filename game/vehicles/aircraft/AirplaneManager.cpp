/*
 * Keeps the owner and the flight model's active state in step. Deactivate does nothing without an
 * owner, so repeating it is harmless.
 */
#include "game/vehicles/aircraft/AirplaneManager.h"

#include "game/vehicles/aircraft/AirplaneController.h"

namespace game {

void AirplaneManager::Awake() {
    controller = GetComponent<AirplaneController>();
}

void AirplaneManager::Activate(engine::GameObject* owner) {
    if (controller)
        controller->SetIsActive(true);
    Owner = owner;
}

void AirplaneManager::Deactivate() {
    if (!Owner)
        return;
    if (controller)
        controller->SetIsActive(false);
    Owner = nullptr;
}

}  // namespace game
