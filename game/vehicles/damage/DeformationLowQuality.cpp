/*
 * Reacts once to a trigger recognised by its object's name: the immediate effects run in
 * OnTriggerEnter and the health follows in a coroutine. The occupants and the health come from the
 * base class, and if either is missing its step is skipped.
 */
#include "game/vehicles/damage/DeformationLowQuality.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/vehicles/damage/CharactersInVehicle.h"

namespace game {

void DeformationLowQuality::Describe(engine::TypeBuilder<DeformationLowQuality>& t) {
    t.Base<VehicleDeformationBase>();
    engine::Field(t, "isWreck", &DeformationLowQuality::isWreck);
    engine::Field(t, "yScaleSquashed", &DeformationLowQuality::yScaleSquashed);
}

void DeformationLowQuality::OnTriggerEnter(engine::Collider* other) {
    if (isTankCollision || !other || other->gameObject()->name() != "tankSquashArea")
        return;
    isTankCollision = true;
    if (charactersInVehicle)
        charactersInVehicle->Kill();
    DestroyDoors();
    // The height is replaced, not multiplied: a y scale of 1.2 becomes 0.5 by default, while x and
    // z stay.
    engine::Vector3 scale = transform()->localScale();
    scale.y = yScaleSquashed;
    transform()->SetLocalScale(scale);
    if (!isWreck)
        StartCoroutine(SquashLater());
}

engine::IEnumerator DeformationLowQuality::SquashLater() {
    co_yield engine::WaitForSeconds{SquashDelay};
    if (health)
        health->Squash(false, DamageTypes::TankSquash);
}

}  // namespace game
