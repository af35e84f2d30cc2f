// AirplaneAIController: flies an AI airplane along its route's spline: the spline follower moves it, the
// route's points give its pitch (user value 0's x, degrees) and speed factor (user value 1's z, of the
// follower's speed on the template), and the spline its heading and roll. At the end of a route that
// does not loop it tells its route and rests there. The sound and exhaust effects read it as an
// IAirplaneController.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/spline/SplineFollower.h"
#include "game/vehicles/aircraft/IAirplaneController.h"

namespace game {

class AirTraffic;

class AirplaneAIController : public engine::MonoBehaviour, public IAirplaneController {
public:
    using PathFinished = std::function<void(AirplaneAIController*)>;

    // Takes the follower, holds it and remembers its speed as the top speed.
    void Initialize();
    // Follows the route's spline from its first point (looping on a loop route).
    void Run(AirTraffic* route, PathFinished pathFinished);
    // A paused plane waits where it is.
    void Pause(bool isPaused);
    void Clean();

    bool IsFinished() const;
    bool IsRunning() const { return isRunning; }
    AirTraffic* Path() const { return path.get(); }
    float MaxSpeed() const { return maxSpeed; }
    // Whether the follower turns the plane along the spline.
    bool GetOrientation() const { return follower && follower->orientation; }
    void SetOrientation(bool value);
    engine::SplineFollower* Follower() const { return follower.get(); }

    bool IsActive() const override { return isRunning; }
    float GetEnginePower() const override { return Speed(); }
    float MaxEnginePower() const override { return maxSpeed; }
    float GetForwardSpeed() const override { return Speed(); }
    float GetThrottle() const override;

    void Update() override;

    static void Describe(engine::TypeBuilder<AirplaneAIController>&) {}

private:
    float Speed() const;
    void UpdateRotation();
    void UpdateVelocity();

    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<AirTraffic> path;
    float maxSpeed = 0.0f;
    bool isRunning = false;
    PathFinished pathFinished;
};

}  // namespace game
