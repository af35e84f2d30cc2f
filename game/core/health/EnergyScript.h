// EnergyScript: the player's energy, between 0 and maxEnergy; fast running, the laser eyes, flying and
// the magic powers spend it and it refills by itself each frame.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class EnergyScript : public engine::MonoBehaviour {
public:
    float maxEnergy = 1.0f;
    // Per second of game time.
    float recoverySpeed = 0.08f;
    float fastRunCost = 0.13f;
    float laserCost = 0.35f;
    float flyCost = 0.13f;

    void Awake() override;
    void Update() override;

    // The filled fraction.
    float GetCurrentEnergy();
    bool Full() const { return currentEnergy == maxEnergy; }
    // Never below 0.
    void ConsumeEnergy(float amount);
    void ConsumeFastRunEnergy(float deltaTime) { ConsumeEnergy(fastRunCost * deltaTime); }
    void ConsumeLaserEnergy(float deltaTime) { ConsumeEnergy(laserCost * deltaTime); }
    void ConsumeFlyEnergy(float deltaTime) { ConsumeEnergy(flyCost * deltaTime); }
    // Never above the maximum.
    void Recover(float amount);
    // A new maximum that keeps the filled fraction.
    void SetMaxEnergySmoothly(float newMaxEnergy);
    void Init();

    float CurrentEnergy() const { return currentEnergy; }

    static void Describe(engine::TypeBuilder<EnergyScript>& t);

private:
    // Runtime state
    float currentEnergy = 0.0f;
    bool initialized = false;
};

}  // namespace game
