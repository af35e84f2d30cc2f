// NavMeshUtils: a ring scan around a pivot for a point on the navigation mesh (placing combat vehicles near
// the player).
#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace game {

class NavMeshUtils {
public:
    NavMeshUtils() = delete;

    struct ScanInput {
        engine::Vector3 Pivot;
        // Used as given: a vector shorter than 1 shrinks the rings.
        engine::Vector3 StartDirection;
        float MinScanDistance = 0.0f;
        float MaxScanDistance = 0.0f;
        // Degrees between candidates of a ring; 30 when not positive.
        float ScanAngle = 10.0f;
        // Metres between rings; must be positive.
        float ScanStep = 3.0f;
        // Optional test of a sampled position.
        std::function<bool(const engine::Vector3&)> Validate;
    };

    // Rings from MinScanDistance (inclusive) to MaxScanDistance (exclusive), each starting along
    // StartDirection and turning about the vertical axis; the first candidate with a mesh point within
    // MaxScanDistance that Validate accepts gives that point. The zero vector when nothing is found.
    static engine::Vector3 FindValidNavMeshPosition(const ScanInput* input);
};

}  // namespace game
