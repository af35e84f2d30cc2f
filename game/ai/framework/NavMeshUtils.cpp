/*
 * Scans outward for a mesh point, ring by ring, and stops at the first one accepted, so nearer
 * rings win over farther ones. The zero vector doubles as the failure value, so callers have to
 * treat it as no position.
 */
#include "game/ai/framework/NavMeshUtils.h"

#include "engine/nav/NavMesh.h"
#include "game/core/services/PhysicsUtils.h"

namespace game {

using engine::Vector3;

Vector3 NavMeshUtils::FindValidNavMeshPosition(const ScanInput* input) {
    // A step of zero or less would keep d from ever reaching the maximum, so such input is refused
    // before the loop.
    if (!input || input->MaxScanDistance <= 0.0f || input->ScanStep <= 0.0f)
        return Vector3::zero;
    const float stepAngle = input->ScanAngle > 0.0f ? input->ScanAngle : 30.0f;
    // The position a failed sample hands to Validate: the previous sample's.
    Vector3 sampled = Vector3::zero;
    // With a minimum of 5, a maximum of 12 and a step of 3, the rings lie at 5, 8 and 11.
    for (float d = input->MinScanDistance; d < input->MaxScanDistance; d += input->ScanStep) {
        Vector3 candidate = input->Pivot + input->StartDirection * d;
        for (float angle = 0.0f; angle < 360.0f; angle += stepAngle) {
            engine::NavMeshHit hit;
            const bool found = engine::NavMesh::SamplePosition(candidate, hit, input->MaxScanDistance,
                                                               engine::NavMesh::AllAreas);
            if (found)
                sampled = hit.position;
            const bool valid = !input->Validate || input->Validate(sampled);
            if (found && valid)
                return sampled;
            candidate =
                PhysicsUtils::RotatePointAroundPivot(candidate, input->Pivot, {0.0f, stepAngle, 0.0f});
        }
    }
    return Vector3::zero;
}

}  // namespace game
