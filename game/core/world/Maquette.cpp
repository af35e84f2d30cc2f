/*
 * Spawns the template next to the placeholder, hands it the placeholder's local pose and then
 * destroys the placeholder; without a template it only warns, and the placeholder stays.
 */
#include "game/core/world/Maquette.h"

#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"

namespace game {

void Maquette::Describe(engine::TypeBuilder<Maquette>& t) {
    engine::Field(t, "replacementPrefab", &Maquette::replacementPrefab);
}

void Maquette::Awake() {
    if (!replacementPrefab) {
        engine::Debug::LogWarning("Replacement prefab is unassigned");
        return;
    }
    engine::Transform* placeholder = transform();
    engine::Transform* parent = placeholder->parent();
    engine::GameObject* copy = parent ? engine::Instantiate(replacementPrefab.get(), parent)
                                      : engine::Instantiate(replacementPrefab.get());
    engine::Transform* t = copy->transform();
    // Copying local values works because both objects have the same parent; under another parent
    // these numbers would give a different place.
    t->SetLocalPosition(placeholder->localPosition());
    t->SetLocalRotation(placeholder->localRotation());
    t->SetLocalScale(placeholder->localScale());
    engine::Object::Destroy(gameObject());
}

}  // namespace game
