#include "apps/city/PlayerActivity.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "game/core/health/Health.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/drivers/SeatedVehicleDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace city {
namespace {

const char* ModeName(game::CharacterMode mode) {
    using game::CharacterMode;
    switch (mode) {
        case CharacterMode::Default:
            return "on foot";
        case CharacterMode::Uncontrolled:
            return "not controlled";
        case CharacterMode::AdvancedFight:
            return "fighting";
        case CharacterMode::Gun:
            return "shooting";
        case CharacterMode::Grenade:
            return "throwing";
        case CharacterMode::Glide:
            return "gliding";
        case CharacterMode::Car:
            return "driving";
        case CharacterMode::Bike:
            return "on motorbike";
        case CharacterMode::Bicycle:
            return "on bicycle";
        case CharacterMode::Gyroboard:
            return "on gyroboard";
        case CharacterMode::Skateboard:
            return "on skateboard";
        case CharacterMode::Helicopter:
            return "in helicopter";
        case CharacterMode::Tank:
            return "in tank";
        case CharacterMode::Climb:
            return "climbing";
        case CharacterMode::Rope:
            return "on rope";
        case CharacterMode::Fly:
            return "flying";
        case CharacterMode::Mech:
            return "in mech";
        case CharacterMode::Airplane:
            return "in airplane";
    }
    return "on foot";
}

bool Alive(engine::GameObject* o) {
    auto* health = o->GetComponent<game::Health>();
    return !health || !health->Dead();
}

}  // namespace

std::string PlayerActivity(engine::GameObject* player) {
    if (!player)
        return "n/a";
    if (!Alive(player))
        return "dead";
    if (auto* ragdoll = player->GetComponent<game::RagdollHelper>(); ragdoll && ragdoll->Ragdolled())
        return "knocked down";
    auto* modes = player->GetComponent<game::CharacterModesHandler>();
    return modes ? ModeName(modes->GetRunningMode()) : "n/a";
}

std::string PlayerVehicle(engine::GameObject* player) {
    if (!player)
        return "n/a";
    auto* monitor = player->GetComponent<game::PlayerMonitor>();
    game::VehicleComponents* vehicle =
        monitor && monitor->SittingInVehicle() ? monitor->GetVehicle() : nullptr;
    // The monitor asks the cars and street vehicles; the tank, mech and aircraft drivers answer for theirs.
    if (!vehicle)
        for (game::SeatedVehicleDriver* driver : player->GetComponents<game::SeatedVehicleDriver>())
            if (driver->Running())
                vehicle = driver->Vehicle();
    if (!vehicle)
        return "none";
    return vehicle->displayName.empty() ? vehicle->gameObject()->name() : vehicle->displayName;
}

std::string ActiveHudPanel() {
    auto* panels = engine::FindObjectOfType<game::PanelsManager>();
    if (!panels)
        return "n/a";
    const game::AbstractPanel* panel = panels->ActivePanel();
    if (!panel)
        return "none";
    const game::PanelType type = panel->GetPanelType();
    for (const auto& [value, name] : DescribeEnum(type))
        if (value == type)
            return std::string(name);
    return std::to_string(static_cast<int>(type));
}

int LiveNpcHumans() {
    int count = 0;
    for (game::CharacterControl* motor : engine::FindObjectsOfType<game::CharacterControl>())
        if (!motor->GetComponent<game::PlayerController>() && Alive(motor->gameObject()))
            ++count;
    return count;
}

int HurtNpcHumans() {
    int count = 0;
    for (game::CharacterControl* motor : engine::FindObjectsOfType<game::CharacterControl>()) {
        if (motor->GetComponent<game::PlayerController>() || !Alive(motor->gameObject()))
            continue;
        if (auto* health = motor->GetComponent<game::Health>(); health && health->GetCurrentHealth() < 1.0f)
            ++count;
    }
    return count;
}

int LiveVehicles() {
    int count = 0;
    for (game::VehicleComponents* vehicle : engine::FindObjectsOfType<game::VehicleComponents>())
        if (Alive(vehicle->gameObject()))
            ++count;
    return count;
}

}  // namespace city
