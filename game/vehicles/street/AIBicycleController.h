// AIBicycleController: the AI of a bicycle. Stand-in: it keeps the follow-the-player switch that the vehicle
// hub hands out; the riding itself comes with the street vehicles.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/vehicles/street/IFollowingVehicle.h"

namespace game {

class AIBicycleController : public engine::MonoBehaviour, public IFollowingVehicle {
public:
    bool FollowingPlayer() const override { return followingPlayer; }
    void SetFollowingPlayer(bool value) override { followingPlayer = value; }

    static void Describe(engine::TypeBuilder<AIBicycleController>&) {}

private:
    // Runtime state
    bool followingPlayer = false;
};

}  // namespace game
