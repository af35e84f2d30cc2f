// AICarBoxSensor: a trigger box in front of an AI car that grows with the car's speed (the sensor's parent
// object is the box that is scaled). Hit tells whether anything on the sensed layers is in it; on request it
// analyses one physics step of contacts into vehicles and unknown things and raises OnAnalysisDone.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/Event.h"
#include "game/core/services/TriggerMonitor.h"
#include "game/traffic/driving/BoxAnalysisResult.h"

namespace game {

class AICarBoxSensor : public engine::MonoBehaviour {
public:
    // Layers Impact, Player, Enemy and Climbable.
    static constexpr engine::LayerMask SensedLayers = 15360;

    Event<BoxAnalysisResult> OnAnalysisDone;

    bool Hit() const { return hit; }
    // The next step starts collecting contacts; the step after it reports them.
    void AnalyzeContent();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;

    static void Describe(engine::TypeBuilder<AICarBoxSensor>& t);

    // Editor-set
    engine::Ref<engine::Rigidbody> carRigidbody;
    float maxZScaleMultiplier = 2.5f;
    float maxXScaleMultiplier = 1.5f;
    float maxCarSpeed = 18.0f;

private:
    bool analyzeContent = false;
    bool contentAnalysisStarted = false;
    WhoIs::UsedSet usedTransforms;
    BoxAnalysisResult boxAnalysisResult;
    bool hit = false;
    TriggerMonitor trigger;
    engine::LayerMask layerMask = SensedLayers;
    engine::Vector3 originalScale = engine::Vector3::one;
    engine::Vector3 maxScale = engine::Vector3::one;
    bool started = false;
};

}  // namespace game
