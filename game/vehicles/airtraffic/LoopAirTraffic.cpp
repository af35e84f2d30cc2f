/*
 * Ends a circling plane's run by time, since a loop path has no end to reach.
 */
#include "game/vehicles/airtraffic/LoopAirTraffic.h"

#include "engine/data/Field.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"

namespace game {

void LoopAirTraffic::Describe(engine::TypeBuilder<LoopAirTraffic>& t) {
    t.Base<AirTraffic>();
    engine::Field(t, "duration", &LoopAirTraffic::duration);
}

void LoopAirTraffic::OnRun() {
    timer.Run(duration);
    if (airplane)
        airplane->SetOrientation(true);
}

void LoopAirTraffic::OnStop() {
    timer.Stop();
}

void LoopAirTraffic::OnUpdate(float) {
    if (!timer.Done())
        return;
    // Stopped before reporting, so that the next update does not find the timer done and report
    // again.
    timer.Stop();
    OnAirplanePathFinished();
}

}  // namespace game
