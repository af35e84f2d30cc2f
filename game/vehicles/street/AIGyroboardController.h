// AIGyroboardController: an NPC riding a gyroboard or a skateboard: the navigation agent roams between
// random targets, or chases the player while following. On only in the AI street mode (the body is
// pinned and the agent moves the vehicle).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/vehicles/street/IFollowingVehicle.h"
#include "game/vehicles/street/StreetVehicleWander.h"

namespace game {

class AIGyroboardController : public engine::MonoBehaviour, public IFollowingVehicle {
public:
    bool FollowingPlayer() const override { return wander.FollowingPlayer(); }
    void SetFollowingPlayer(bool value) override { wander.SetFollowingPlayer(value, enabled()); }

    void Awake() override { wander.Find(gameObject()); }
    void OnEnable() override { wander.Enable(); }
    void OnDisable() override {
        wander.Disable();
        SetFollowingPlayer(false);
    }
    void Update() override { wander.Update(); }

    static void Describe(engine::TypeBuilder<AIGyroboardController>&) {}

private:
    StreetVehicleWander wander;
};

}  // namespace game
