/*
 * Scales a trigger box with the car's speed and records what touches it. OnTriggerStay feeds both
 * the plain hit flag and, while an analysis runs, the BoxAnalysisResult; FixedUpdate reads the
 * flag, resizes the box and moves the analysis on.
 */
#include "game/traffic/driving/AICarBoxSensor.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace game {

void AICarBoxSensor::Describe(engine::TypeBuilder<AICarBoxSensor>& t) {
    engine::Field(t, "carRigidbody", &AICarBoxSensor::carRigidbody);
    engine::Field(t, "maxZScaleMultiplier", &AICarBoxSensor::maxZScaleMultiplier);
    engine::Field(t, "maxXScaleMultiplier", &AICarBoxSensor::maxXScaleMultiplier);
    engine::Field(t, "maxCarSpeed", &AICarBoxSensor::maxCarSpeed);
}

void AICarBoxSensor::AnalyzeContent() {
    analyzeContent = true;
    // WhoIs::Resolve leaves out roots already in this set, so it must be empty when a new analysis
    // starts.
    usedTransforms.clear();
}

void AICarBoxSensor::Start() {
    engine::Transform* box = transform()->parent();
    if (!box)
        return;
    // Later scales are computed from this size, not from the current one, so the growth does not
    // build up from step to step.
    originalScale = box->localScale();
    maxScale = {originalScale.x * maxXScaleMultiplier, originalScale.y,
                originalScale.z * maxZScaleMultiplier};
    started = true;
}

void AICarBoxSensor::OnTriggerStay(engine::Collider* other) {
    // The layer number becomes one bit of the mask: layer 10 gives 1024, which is part of 15360.
    if (!other || !(layerMask & (1u << other->gameObject()->layer())))
        return;
    trigger.MarkTrigger(other);
    if (!contentAnalysisStarted)
        return;
    // A root already counted this analysis comes back empty too: a second collider of one vehicle counts
    // as unknown.
    const WhoIsResult result = WhoIs::Resolve(other, WhoIs::Masks().AICarBoxSensor(), &usedTransforms);
    if (result.IsEmpty())
        boxAnalysisResult.MarkUnknown();
    else if (result.Compare(WhoIs::Masks().AllVehicles()))
        boxAnalysisResult.AddVehicle(result.gameObject.get());
}

void AICarBoxSensor::FixedUpdate() {
    trigger.FixedUpdate();
    hit = trigger.IsTriggered();

    engine::Transform* box = transform()->parent();
    if (carRigidbody && box && started) {
        const float speed = carRigidbody->velocity().magnitude();
        // Below 0.5 m/s a fixed 0.05 is used, so small jitter of a standing car does not resize
        // the box. At 9 m/s with the default top speed of 18, t is 0.5, halfway to maxScale.
        const float t = speed >= 0.5f ? speed / maxCarSpeed : 0.05f;
        box->SetLocalScale(engine::Vector3::Lerp(originalScale, maxScale, t));
    }

    if (analyzeContent) {
        // The first step after a request clears the result and opens collection. The next one
        // closes it and raises the event, after both flags are reset, so a listener may ask for
        // another analysis at once.
        if (!contentAnalysisStarted) {
            contentAnalysisStarted = true;
            boxAnalysisResult = BoxAnalysisResult();
        } else {
            analyzeContent = false;
            contentAnalysisStarted = false;
            OnAnalysisDone.Raise(boxAnalysisResult);
        }
    }
}

}  // namespace game
