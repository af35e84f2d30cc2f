// odkopVehicle: on a part thrown off a vehicle, blows the part away from where it was at its first frame.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class odkopVehicle : public engine::MonoBehaviour {
public:
    float radius = 5.0f;
    float power = 1000.0f;

    void Start() override;

    static void Describe(engine::TypeBuilder<odkopVehicle>& t);
};

}  // namespace game
