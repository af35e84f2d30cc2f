/*
 * Throws the turret off a wreck in a single Update, then lets physics carry it until its timed
 * removal.
 */
#include "game/vehicles/tank/TankTowerDestroyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void TankTowerDestroyEffect::Describe(engine::TypeBuilder<TankTowerDestroyEffect>& t) {
    engine::Field(t, "towerRigidbody", &TankTowerDestroyEffect::towerRigidbody);
}

void TankTowerDestroyEffect::Update() {
    // Disabling itself first makes this run once, even when there is no turret to throw.
    SetEnabled(false);
    engine::Rigidbody* tower = towerRigidbody.get();
    if (!tower)
        return;
    const engine::Vector3 base = GetComponent<engine::Rigidbody>()
                                     ? GetComponent<engine::Rigidbody>()->velocity()
                                     : engine::Vector3::zero;
    const engine::Transform* self = transform();
    // A wreck moving forward at 10 m/s gives the turret 5 to 15 forward, 15 up and up to 5 to
    // either side.
    tower->SetVelocity(base + self->up() * 15.0f + self->right() * engine::Random::Range(-5.0f, 5.0f) +
                       self->forward() * engine::Random::Range(-5.0f, 5.0f));
    // Detached with its world pose kept, the turret no longer moves with the wreck or gets
    // destroyed along with it.
    tower->transform()->SetParent(nullptr, true);
    tower->gameObject()->SetTag("Untagged");
    engine::Object::Destroy(tower->gameObject(), TowerLifetime);
}

}  // namespace game
