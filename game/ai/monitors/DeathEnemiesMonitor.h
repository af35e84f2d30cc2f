// DeathEnemiesMonitor: the scene's list of bodies for the police and the paramedics, rebuilt every
// 5 seconds: the dead humans lying loose first, then the skeletons.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/ai/monitors/DeathTarget.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class DeathEnemiesMonitor : public engine::MonoBehaviour {
public:
    static constexpr float CheckInterval = 5.0f;

    // The first valid dead human within maxDistance (the scan ends at the first skeleton); empty for none.
    DeathTarget FindHealthTarget(const engine::Vector3& origin, float maxDistance) const;
    // The first valid body, human or skeleton, within maxDistance; empty for none.
    DeathTarget FindAnyTarget(const engine::Vector3& origin, float maxDistance) const;
    const std::vector<DeathTarget>& DeathTargets() const { return deathTargets; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DeathEnemiesMonitor>&) {}

private:
    void Rebuild();

    // Runtime state
    DurationTimer checkTimer;
    std::vector<DeathTarget> deathTargets;
};

}  // namespace game
