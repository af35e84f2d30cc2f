/*
 * A car is judged blocked by two separate routes that share no state. UpdateStates feeds throttle
 * and speed into two timers, which Imobile reads together. MarkSleeping is polled while the car
 * waits and requests an analysis from the box sensor; the answer returns later through the event
 * that Awake subscribes and OnDestroy unsubscribes.
 */
#include "game/traffic/driving/VehicleStuckManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void VehicleStuckManager::Awake() {
    engine::GameObject* root = ComponentsRoot();
    boxSensor = root ? root->GetComponentInChildren<AICarBoxSensor>(true) : nullptr;
    if (!boxSensor) {
        engine::Debug::LogError("VehicleStuckManager: no AICarBoxSensor under '" +
                                (root ? root->name() : gameObject()->name()) + "'");
        return;
    }
    boxSensor->OnAnalysisDone.Add(this, &VehicleStuckManager::OnAnalysisDone);
}

void VehicleStuckManager::OnDestroy() {
    if (boxSensor)
        boxSensor->OnAnalysisDone.Remove(this, &VehicleStuckManager::OnAnalysisDone);
}

void VehicleStuckManager::MarkSleeping() {
    // A negative time means awake, so the first call only starts the wait and the following calls
    // poll it.
    if (fallAsleepTime < 0.0f) {
        fallAsleepTime = engine::Time::time();
        checkBoxSenserTimer.Run(CheckBoxSensorInterval);
        return;
    }
    if (!checkBoxSenserTimer.Done())
        return;
    checkBoxSenserTimer.Stop();
    // One analysis per sleep: the timer stays stopped once it is requested.
    if (boxSensor && boxSensor->Hit())
        boxSensor->AnalyzeContent();
    else
        checkBoxSenserTimer.Run(CheckBoxSensorInterval);
}

void VehicleStuckManager::MarkWakeUp() {
    // The check timer may still be running; the negative time makes the next MarkSleeping start it
    // again from zero.
    fallAsleepTime = -1.0f;
    hasBoxAnalysisResult = false;
}

void VehicleStuckManager::OnAnalysisDone(BoxAnalysisResult result) {
    boxAnalysisResult = std::move(result);
    hasBoxAnalysisResult = true;
    if (boxAnalysisResult.HitImobileObstacle(ComponentsRoot()))
        OnImobileObstacle.Raise();
}

void VehicleStuckManager::UpdateStates(float vertical, float absoluteSpeed) {
    if (absoluteSpeed >= StuckSpeed) {
        forwardStuckTimer.Stop();
        backStuckTimer.Stop();
        return;
    }
    if (vertical > 0.0f) {
        // Only an unfinished opposite timer is dropped. Full throttle for 1.5 s finishes the
        // forward timer, reversing then leaves it finished, and after 1.5 s of that both are done
        // and Imobile holds.
        if (backStuckTimer.InProgress())
            backStuckTimer.Stop();
        if (!forwardStuckTimer.Running())
            forwardStuckTimer.Run(StuckDuration);
    } else if (vertical < 0.0f) {
        if (forwardStuckTimer.InProgress())
            forwardStuckTimer.Stop();
        if (!backStuckTimer.Running())
            backStuckTimer.Run(StuckDuration);
    } else {
        if (forwardStuckTimer.InProgress())
            forwardStuckTimer.Stop();
        if (backStuckTimer.InProgress())
            backStuckTimer.Stop();
    }
}

void VehicleStuckManager::ClearImobile() {
    forwardStuckTimer.Stop();
    backStuckTimer.Stop();
}

bool VehicleStuckManager::HitVehicle(const engine::GameObject* vehicle) const {
    return hasBoxAnalysisResult && boxAnalysisResult.HitVehicle(vehicle);
}

}  // namespace game
