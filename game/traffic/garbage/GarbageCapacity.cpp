/*
 * Drives a fill bar whose width is a fraction of fullWidth. SetValue gives a target that Update
 * eases towards, while Dump drains the bar over a given time and takes precedence; a target set
 * during a dump waits until the dump ends.
 */
#include "game/traffic/garbage/GarbageCapacity.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "game/traffic/garbage/GarbageSettings.h"

namespace game {

void GarbageCapacity::Describe(engine::TypeBuilder<GarbageCapacity>& t) {
    engine::Field(t, "_capacityValue", &GarbageCapacity::_capacityValue);
    engine::Field(t, "_capacityObject", &GarbageCapacity::_capacityObject);
    engine::Field(t, "fullWidth", &GarbageCapacity::fullWidth);
}

void GarbageCapacity::Awake() {
    instance = this;
    // Deactivate does nothing on an inactive bar, so the flag is raised first to make it really
    // hide the objects.
    isActive = true;
    SetWidth(0.0f);
    Deactivate();
}

void GarbageCapacity::SetWidth(float value) {
    width = value;
    if (_capacityValue) {
        engine::Vector2 size = _capacityValue->sizeDelta();
        size.x = std::max(0.0f, width) * fullWidth;
        _capacityValue->SetSizeDelta(size);
    }
}

void GarbageCapacity::Activate() {
    if (isActive)
        return;
    isActive = true;
    if (_capacityObject)
        _capacityObject->SetActive(true);
    if (_capacityValue)
        _capacityValue->gameObject()->SetActive(true);
}

void GarbageCapacity::Deactivate() {
    if (!isActive)
        return;
    isActive = false;
    if (_capacityObject)
        _capacityObject->SetActive(false);
    if (_capacityValue)
        _capacityValue->gameObject()->SetActive(false);
}

void GarbageCapacity::SetValue(int value, float, bool isUp) {
    // The value counts dumpsters: half of NumberOfDumpsters gives a target of 0.5.
    nextValue = static_cast<float>(value) * (1.0f / GarbageSettings::NumberOfDumpsters);
    up = isUp;
    canDoAction = true;
    startFillTime = engine::Time::time();
}

void GarbageCapacity::Dump(float delay) {
    dumpingDelay = delay;
    inDump = true;
    startFillTime = engine::Time::time();
}

// The bar stays at the width the drain had reached; ResetSlider is what empties it.
void GarbageCapacity::StopDump() {
    inDump = false;
    dumpingDelay = 0.0f;
    startFillTime = 0.0f;
}

void GarbageCapacity::ResetSlider() {
    SetWidth(0.0f);
    nextValue = 0.0f;
    startFillTime = 0.0f;
    up = false;
    canDoAction = false;
    inDump = false;
}

void GarbageCapacity::Update() {
    if (inDump) {
        // The drain starts from a full bar whatever the width was: with a delay of 4 s, 1 s in
        // gives 0.75. A zero delay empties it on the next Update.
        const float drained =
            dumpingDelay > 0.0f ? 1.0f - (engine::Time::time() - startFillTime) / dumpingDelay : 0.0f;
        SetWidth(drained);
        if (drained <= 0.0f) {
            SetWidth(0.0f);
            inDump = false;
            dumpingDelay = 0.0f;
        }
    } else if (canDoAction) {
        // Each step covers a share of the remaining gap, so the bar slows as it nears the target:
        // at a share of 0.1, a width of 0.2 heading for 0.6 moves to 0.24. A target lying against
        // the given direction is taken at once.
        if ((up && width < nextValue) || (!up && width > nextValue)) {
            SetWidth(engine::Mathf::LerpUnclamped(
                width, nextValue, GarbageSettings::CapacityProgressSpeed * engine::Time::deltaTime()));
        } else {
            SetWidth(nextValue);
            canDoAction = false;
        }
    }
}

}  // namespace game
