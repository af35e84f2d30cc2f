// The string identity of a vehicle template and of the vehicles made from it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class VehiclePrefabId : public engine::MonoBehaviour {
public:
    std::string tid;

    static void Describe(engine::TypeBuilder<VehiclePrefabId>& t);
};

}  // namespace game
