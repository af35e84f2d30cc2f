// LoopAirTraffic: a plane circling a closed spline; after `duration` seconds the run is over and the plane
// keeps circling until the player is far enough for it to be removed.
#pragma once

#include "game/core/services/DurationTimer.h"
#include "game/vehicles/airtraffic/AirTraffic.h"

namespace game {

class LoopAirTraffic : public AirTraffic {
public:
    float duration = 60.0f;

    bool IsLoop() const override { return true; }

    static void Describe(engine::TypeBuilder<LoopAirTraffic>& t);

protected:
    void OnRun() override;
    void OnStop() override;
    void OnUpdate(float deltaTime) override;

private:
    DurationTimer timer;
};

}  // namespace game
