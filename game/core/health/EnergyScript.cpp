/*
 * Keeps an energy amount that ConsumeEnergy lowers and Update refills in proportion to frame time.
 * The starting amount is set lazily behind the initialized flag, because a bar may read it before
 * Awake has run.
 */
#include "game/core/health/EnergyScript.h"

#include <algorithm>
#include "engine/data/Field.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace game {

void EnergyScript::Describe(engine::TypeBuilder<EnergyScript>& t) {
    engine::Field(t, "maxEnergy", &EnergyScript::maxEnergy);
    engine::Field(t, "recoverySpeed", &EnergyScript::recoverySpeed);
    engine::Field(t, "fastRunCost", &EnergyScript::fastRunCost);
    engine::Field(t, "laserCost", &EnergyScript::laserCost);
    engine::Field(t, "flyCost", &EnergyScript::flyCost);
}

void EnergyScript::Awake() {
    // An earlier read may already have run Init; a second run would reset the amount to full.
    if (!initialized)
        Init();
}

void EnergyScript::Update() {
    Recover(recoverySpeed * engine::Time::deltaTime());
}

void EnergyScript::Init() {
    initialized = true;
    currentEnergy = maxEnergy;
}

float EnergyScript::GetCurrentEnergy() {
    if (!initialized)
        Init();
    return currentEnergy / maxEnergy;
}

void EnergyScript::ConsumeEnergy(float amount) {
    const float left = currentEnergy - amount;
    currentEnergy = left <= 0.0f ? 0.0f : left;
}

void EnergyScript::Recover(float amount) {
    // At the top the clamp stores maxEnergy itself, so the exact comparison in Full holds.
    currentEnergy = std::min(maxEnergy, currentEnergy + amount);
}

void EnergyScript::SetMaxEnergySmoothly(float newMaxEnergy) {
    // The ratio needs the old maximum, so it is used before maxEnergy changes: 0.5 of 1 becomes 1
    // of 2.
    currentEnergy = currentEnergy * (newMaxEnergy / maxEnergy);
    maxEnergy = newMaxEnergy;
}

}  // namespace game
