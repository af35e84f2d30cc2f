/*
 * Each Show restarts the timer, raises the count and reveals the text; once the timer is done,
 * Update hides the text and zeroes the count, so the number shown is how many calls came since it
 * was last hidden.
 */
#include "game/core/world/DebugSensor.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

namespace {
// A static local is built on first use, so an early Awake finds it ready.
engine::Ref<DebugSensor>& InstanceRef() {
    static engine::Ref<DebugSensor> instance;
    return instance;
}
}  // namespace

DebugSensor* DebugSensor::Instance() {
    return InstanceRef().get();
}

void DebugSensor::Describe(engine::TypeBuilder<DebugSensor>& t) {
    engine::Field(t, "text", &DebugSensor::text);
}

void DebugSensor::Awake() {
    if (InstanceRef())
        return;
    InstanceRef() = this;
    SetTextVisible(false);
}

void DebugSensor::Update() {
    if (!timer.Done())
        return;
    timer.Stop();
    SetTextVisible(false);
    counter = 0;
}

void DebugSensor::Show(float duration) {
    timer.Run(duration);
    ++counter;
    if (text)
        text->SetText(engine::Format("{0}", counter));
    SetTextVisible(true);
}

void DebugSensor::SetTextVisible(bool visible) {
    if (text)
        text->gameObject()->SetActive(visible);
}

}  // namespace game
