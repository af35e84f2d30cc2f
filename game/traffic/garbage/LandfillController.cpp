/*
 * Opens and closes a dump by switching its trigger and its effect object together, and marks a
 * garbage truck as inside it from entry to exit.
 */
#include "game/traffic/garbage/LandfillController.h"

#include "engine/data/Field.h"
#include "engine/physics/SphereCollider.h"
#include "game/traffic/garbage/GarbageTruckManager.h"

namespace game {

void LandfillController::Describe(engine::TypeBuilder<LandfillController>& t) {
    engine::Field(t, "Effect", &LandfillController::Effect);
}

// The dump stays closed until ActivateEffect is called.
void LandfillController::Awake() {
    sphereCollider = GetComponent<engine::SphereCollider>();
    DeactivateEffect();
}

bool LandfillController::Open() const {
    return sphereCollider && sphereCollider->enabled();
}

void LandfillController::ActivateEffect() {
    if (Effect)
        Effect->SetActive(true);
    if (sphereCollider)
        sphereCollider->SetEnabled(true);
}

void LandfillController::DeactivateEffect() {
    if (Effect)
        Effect->SetActive(false);
    if (sphereCollider)
        sphereCollider->SetEnabled(false);
}

void LandfillController::OnTriggerEnter(engine::Collider* other) {
    auto* machine = other ? other->gameObject()->GetComponent<GarbageTruckManager>() : nullptr;
    if (!machine)
        return;
    const engine::Vector3 centre = transform()->position();
    // The nearer end decides: front at 4 metres and back at 9 means nose first, while a tie counts
    // as backing in. This is measured only on entry, so turning round inside changes nothing.
    const float front = machine->Front ? engine::Vector3::Distance(machine->Front->position(), centre) : 0.0f;
    const float back = machine->Back ? engine::Vector3::Distance(machine->Back->position(), centre) : 0.0f;
    machine->SetInFront(front < back);
    garbagetruckManager = machine;
    machine->SetInLandfill(true);
}

void LandfillController::OnTriggerExit(engine::Collider* other) {
    // Only the truck that entered last is remembered, so other objects leaving do not clear its
    // state.
    if (!other || !garbagetruckManager || other->gameObject() != garbagetruckManager->gameObject())
        return;
    garbagetruckManager->SetInLandfill(false);
    garbagetruckManager = nullptr;
}

}  // namespace game
