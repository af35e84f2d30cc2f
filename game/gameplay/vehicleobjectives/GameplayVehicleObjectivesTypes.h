// Registers the gameplay vehicle-objective types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterGameplayVehicleObjectivesTypes();

}  // namespace game
