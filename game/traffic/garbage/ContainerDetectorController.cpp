/*
 * Trigger events keep track of the one dumpster the forks can take: entering its contact collider
 * at a fitting angle stores it, leaving that collider clears it. The angle is tested on entry
 * only, so a truck that straightens up inside the trigger has to leave and enter again.
 */
#include "game/traffic/garbage/ContainerDetectorController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageSettings.h"
#include "game/traffic/garbage/GarbageTruckManager.h"

namespace game {

namespace {

bool IsContactCollider(const engine::Collider* other) {
    return other && other->gameObject()->CompareTag(Tags::Dumpster) &&
           other->gameObject()->name() == GarbageSettings::ContactColliderName;
}

}  // namespace

void ContainerDetectorController::Awake() {
    garbagetruckManager = GetComponentInParent<GarbageTruckManager>(true);
}

void ContainerDetectorController::OnTriggerEnter(engine::Collider* other) {
    if (!garbagetruckManager || !IsContactCollider(other))
        return;
    auto* container = other->GetComponentInParent<ContainerParameters>(true);
    if (!container)
        return;
    // The angle is measured between the two rotations, not from positions: a truck at 90 degrees
    // to the dumpster fits, one at 80 does not.
    const float angle = engine::Quaternion::Angle(garbagetruckManager->transform()->rotation(),
                                                  container->transform()->rotation());
    if (angle >= GarbageSettings::DumpsterCorrectAngle - GarbageSettings::DumpsterAngleTolerance &&
        angle <= GarbageSettings::DumpsterCorrectAngle + GarbageSettings::DumpsterAngleTolerance)
        actualContainer = container;
}

void ContainerDetectorController::OnTriggerExit(engine::Collider* other) {
    if (!IsContactCollider(other))
        return;
    auto* container = other->GetComponentInParent<ContainerParameters>(true);
    // Leaving some other dumpster's collider must not drop the one stored.
    if (container && container == actualContainer.get())
        actualContainer = nullptr;
}

}  // namespace game
