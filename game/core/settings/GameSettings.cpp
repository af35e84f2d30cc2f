/*
 * Binds the input mode and the icon table to their data keys, and finds a vehicle kind's icon by a
 * linear search.
 */
#include "game/core/settings/GameSettings.h"

#include "engine/data/Field.h"

namespace game {

void GameSettings::VehicleIcon::Describe(engine::TypeBuilder<VehicleIcon>& t) {
    engine::Field(t, "Type", &VehicleIcon::Type);
    engine::Field(t, "Icon", &VehicleIcon::Icon);
}

void GameSettings::Describe(engine::TypeBuilder<GameSettings>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "ControlMode", &GameSettings::ControlMode);
    engine::Field(t, "VehicleIcons", &GameSettings::VehicleIcons);
}

engine::Sprite* GameSettings::GetVehicleIcon(VehicleType type) const {
    for (const VehicleIcon& entry : VehicleIcons) {
        // The first match ends the search, so an entry with an empty icon gives null even if a
        // later duplicate has one.
        if (entry.Type == type)
            return entry.Icon.get();
    }
    return nullptr;
}

}  // namespace game
