// StreetVehicleModesHelper: the physical mode of a bicycle, gyroboard or skateboard. Stand-in: it holds the
// mode the drivers read and set; standing the vehicle upright, its timers and the switching of its player
// and AI controls come with the street vehicles.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "game/vehicles/street/StreetVehicleMode.h"

namespace game {

class StreetVehicleModesHelper : public engine::MonoBehaviour {
public:
    StreetVehicleMode Mode() const { return mode; }
    // Parks the vehicle upright with nobody on it.
    void SetEmptyStanding() { mode = StreetVehicleMode::EmptyStanding; }
    // Puts the vehicle under AI control.
    void SetAIState() { mode = StreetVehicleMode::AI; }

    static void Describe(engine::TypeBuilder<StreetVehicleModesHelper>& t) {
        engine::Field(t, "mode", &StreetVehicleModesHelper::mode);
    }

    StreetVehicleMode mode = StreetVehicleMode::EmptyStanding;
};

}  // namespace game
