// VehicleStuckManager: decides whether an AI car is blocked by something it cannot wait out. The target
// driver reports its throttle and speed each step: pushing forward and then backward for 1.5 s each without
// reaching 0.2 m/s makes the car Imobile. The lane driver reports sleeping (waiting behind an obstacle):
// after 5 s with something in the box sensor, one analysis of the box decides, and an immobile obstacle in
// it raises OnImobileObstacle.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/traffic/driving/AICarBoxSensor.h"
#include "game/traffic/driving/BoxAnalysisResult.h"

namespace game {

class VehicleStuckManager : public AbstractAIScript {
public:
    static constexpr float StuckSpeed = 0.2f;
    static constexpr float StuckDuration = 1.5f;
    static constexpr float CheckBoxSensorInterval = 5.0f;

    Event<> OnImobileObstacle;

    void MarkSleeping();
    void MarkWakeUp();
    void UpdateStates(float vertical, float absoluteSpeed);
    bool Imobile() const { return forwardStuckTimer.Done() && backStuckTimer.Done(); }
    void ClearImobile();
    bool HitVehicle(const engine::GameObject* vehicle) const;
    bool HasBoxAnalysisResult() const { return hasBoxAnalysisResult; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<VehicleStuckManager>&) {}

private:
    void OnAnalysisDone(BoxAnalysisResult result);

    engine::Ref<AICarBoxSensor> boxSensor;
    float fallAsleepTime = -1.0f;
    DurationTimer checkBoxSenserTimer;
    DurationTimer forwardStuckTimer;
    DurationTimer backStuckTimer;
    BoxAnalysisResult boxAnalysisResult;
    bool hasBoxAnalysisResult = false;
};

}  // namespace game
