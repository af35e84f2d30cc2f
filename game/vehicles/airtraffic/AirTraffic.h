// AirTraffic: one air traffic route, the base of its kinds. It owns the first spline below its object and
// the obstacle boxes (BoundsValidator) that must be clear before it starts. Run makes an AI airplane from
// a template at the spline's start and flies it; once the flight is over (the path's end, or the kind's
// own rule) the plane stays until the player is `airplaneDespawnDistance` away, is removed, and the route
// tells its manager it has finished.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/spline/Spline.h"

namespace game {

class AirplaneAIController;
class BoundsValidator;

class AirTraffic : public engine::MonoBehaviour {
public:
    using Finished = std::function<void(AirTraffic*)>;

    float airplaneDespawnDistance = 200.0f;

    // Once per route: the spline, the validators, the finished callback; then the kind's own set-up.
    void Initalize(Finished finishedCallback);
    void Run(const engine::GameObject* airplaneTemplate);
    // Ends the run; with force the plane is removed at once. The finished callback is not called.
    void Stop(bool force);
    bool IsReady();
    bool IsRunning() const { return isRunning; }
    AirplaneAIController* Airplane() const { return airplane.get(); }
    engine::Spline* GetSpline() const { return spline.get(); }
    engine::Vector3 GetStartPosition() const;
    virtual bool IsLoop() const { return false; }

    void Update() override;

    static void Describe(engine::TypeBuilder<AirTraffic>& t);

protected:
    virtual void OnInitialize() {}
    virtual void OnRun() {}
    virtual void OnStop() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnAirplanePathFinished() { isRunning = false; }
    virtual void TryDespawnAirplane();

    // The player's position, or none without a player.
    bool PlayerPosition(engine::Vector3& position) const;
    // Within the distance of the plane (a distance of 0 or less: anywhere).
    bool PlayerNearPlane(float maxDistance, bool inclusive) const;
    void RemoveAirplane();

    bool isRunning = false;
    engine::Ref<AirplaneAIController> airplane;

private:
    bool isInitialized = false;
    int layerMask = 0;
    engine::Ref<engine::Spline> spline;
    std::vector<engine::Ref<BoundsValidator>> validators;
    Finished finished;
};

// A plain flight along the spline; the manager flies these when no other route is ready.
class FlybyAirTraffic : public AirTraffic {
public:
    static void Describe(engine::TypeBuilder<FlybyAirTraffic>& t);
};

}  // namespace game
