/*
 * Listens to the deformable part on the same object and turns that object into a loose body when
 * the damage passes the limit. Awake subscribes, OnDisable unsubscribes, and isDroppedOff keeps
 * OnDeformed and Now from detaching it twice.
 */
#include "game/vehicles/damage/DropOff.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/deform/DeformablePart.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/damage/Destroy.h"

namespace game {

void DropOff::Describe(engine::TypeBuilder<DropOff>& t) {
    engine::Field(t, "impactLimit", &DropOff::impactLimit);
    t.Method("Now", &DropOff::Now);
}

void DropOff::Awake() {
    deformable = GetComponent<engine::DeformablePart>();
    if (deformable)
        deformable->OnDeformed.Add([this](engine::DeformablePart* part) { OnDeformed(part); }, this);
}

void DropOff::OnDisable() {
    if (deformable)
        deformable->OnDeformed.RemoveOwner(this);
}

void DropOff::OnDeformed(engine::DeformablePart* part) {
    if (isDroppedOff || !part)
        return;
    // With the default limit of 0.1, damage of exactly 0.1 holds and 0.15 drops the part.
    if (part->structuralDamage() > impactLimit)
        Process();
}

void DropOff::Process() {
    engine::GameObject* o = gameObject();
    o->SetTag(Tags::FallenVehiclePart);
    // Detaching keeps the world pose, so the part falls from where it was.
    transform()->SetParent(nullptr, true);
    auto* body = o->GetComponent<engine::Rigidbody>();
    if (!body)
        body = o->AddComponent<engine::Rigidbody>();
    body->SetMass(FallenMass);
    if (!o->GetComponent<game::Destroy>())
        o->AddComponent<game::Destroy>();
    isDroppedOff = true;
}

}  // namespace game
