/*
 * Turns contacts with a dumpster's trigger into calls on the truck's AI. Both handlers filter the
 * collider through AITruckOf, then entry leads to CheckDistanceAndRotation and exit to
 * StopCollect.
 */
#include "game/traffic/garbage/GarbageTruckDetectionController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageTruckAI.h"
#include "game/traffic/garbage/GarbageTruckManager.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {

// The AI of an AI-driven garbage truck whose collider it is; none otherwise.
GarbageTruckAI* AITruckOf(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(Tags::Vehicle))
        return nullptr;
    engine::GameObject* truck = other->gameObject();
    // The components are looked up on the collider's own object, not on its parents, so a contact
    // from a child collider without them is ignored.
    if (!truck->GetComponent<GarbageTruckManager>())
        return nullptr;
    auto* modes = truck->GetComponent<VehicleModesHandler>();
    // A truck driven by the player gets no calls, so its controls are left alone near a dumpster.
    if (!modes || modes->mode != VehicleMode::AI)
        return nullptr;
    return truck->GetComponent<GarbageTruckAI>();
}

}  // namespace

void GarbageTruckDetectionController::Awake() {
    containerParameters = GetComponentInParent<ContainerParameters>(true);
}

void GarbageTruckDetectionController::OnTriggerEnter(engine::Collider* other) {
    if (GarbageTruckAI* ai = AITruckOf(other))
        ai->CheckDistanceAndRotation();
}

void GarbageTruckDetectionController::OnTriggerExit(engine::Collider* other) {
    if (GarbageTruckAI* ai = AITruckOf(other))
        ai->StopCollect();
}

}  // namespace game
