// The game settings: the input mode and the icons of the vehicle kinds.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/data/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "game/core/input/ControlMode.h"
#include "game/vehicles/hub/VehicleType.h"

namespace game {

class GameSettings : public engine::ScriptableObject {
public:
    struct VehicleIcon {
        VehicleType Type = VehicleType::Car;
        engine::Ref<engine::Sprite> Icon;

        static void Describe(engine::TypeBuilder<VehicleIcon>& t);
    };

    game::ControlMode ControlMode = game::ControlMode::Touch;  // copied by the input buttons once per run
    std::vector<VehicleIcon> VehicleIcons;

    // The icon of the first entry of the vehicle kind; none when there is no such entry.
    engine::Sprite* GetVehicleIcon(VehicleType type) const;

    static void Describe(engine::TypeBuilder<GameSettings>& t);
};

}  // namespace game
