// BoxAnalysisResult: what one analysis of a car's box sensor found: up to four vehicle roots, and whether
// something that is no vehicle (or a vehicle's second collider) was in the box.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace game {

struct BoxAnalysisResult {
    static constexpr size_t MaxVehicles = 4;

    std::vector<engine::Ref<engine::GameObject>> vehicles;
    int vehicleCount = 0;
    bool hitUnknown = false;

    // Later vehicles beyond the fourth are dropped.
    void AddVehicle(engine::GameObject* vehicle);
    void MarkUnknown() { hitUnknown = true; }
    bool HitVehicle(const engine::GameObject* vehicle) const;
    // Whether what was found cannot be waited out: something unknown, a vehicle without a hub or driver,
    // one the player drives, an immobile one, or one whose own analysis found this car (mutual waiting).
    bool HitImobileObstacle(const engine::GameObject* thisCar) const;
};

}  // namespace game
