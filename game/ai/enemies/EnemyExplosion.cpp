#include "game/ai/enemies/EnemyExplosion.h"

#include "engine/data/Field.h"

namespace game {

void EnemyExplosion::Describe(engine::TypeBuilder<EnemyExplosion>& t) {
    engine::Field(t, "burnedObject", &EnemyExplosion::burnedObject);
    t.Method("Explode", &EnemyExplosion::Explode);
}

void EnemyExplosion::Explode() {
    if (burnedObject) {
        // Detached first, because destroying the gunship destroys its children; true keeps the
        // world pose.
        burnedObject->transform()->SetParent(nullptr, true);
        burnedObject->SetActive(true);
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace game
