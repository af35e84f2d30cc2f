// TrafficTesterNode: one trigger box of the traffic tester's chain. It remembers whether anything on its
// layers entered it during a test, whether that was a vehicle, and whether the vehicle was moving; a box
// hit by a moving vehicle switches itself off, since nothing more can change its answer.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/health/WhoIs.h"

namespace game {

class TrafficTesterNode : public engine::MonoBehaviour {
public:
    // Metres per second above which a vehicle counts as moving.
    static constexpr float MovingVehicleTreshold = 2.0f;

    // Impact, Player and Enemy.
    int layerMask = 7168;

    bool HitObstacle() const { return hitObstacle; }
    bool HitVehicle() const { return hitVehicle; }
    bool HitMovingVehicle() const { return hitMovingVehicle; }

    // Clears the flags and the vehicles already looked at, for a new test.
    void ResetStates();
    // Counts the box as blocked by a moving vehicle and switches it off.
    void FakeMovingVehicleHit();

    void OnTriggerEnter(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<TrafficTesterNode>& t);

private:
    // Runtime state
    bool hitObstacle = false;
    bool hitVehicle = false;
    bool hitMovingVehicle = false;
    WhoIs::UsedSet checkedTransforms;
};

}  // namespace game
