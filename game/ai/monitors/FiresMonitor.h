// FiresMonitor: the scene's list of burning vehicles for the fire truck, rebuilt every 4 seconds: the
// burning wrecks and the burning vehicles that the distance despawner may remove.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class FireManager;

class FiresMonitor : public engine::MonoBehaviour {
public:
    static constexpr float CheckInterval = 4.0f;

    // The first listed fire that still exists within maxDistance; none for none.
    FireManager* FindFireWithinDistance(const engine::Vector3& origin, float maxDistance) const;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<FiresMonitor>&) {}

private:
    // Runtime state
    DurationTimer checkTimer;
    std::vector<engine::Ref<FireManager>> fires;
};

}  // namespace game
