/*
 * Describes a wearable's data fields and switches its object on or off, dressing the body as it is
 * shown.
 */
#include "game/ui/clothes/ClothesItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"

namespace game {

void ClothesItem::Describe(engine::TypeBuilder<ClothesItem>& t) {
    engine::Field(t, "tid", &ClothesItem::tid);
    engine::Field(t, "kind", &ClothesItem::kind);
    engine::Field(t, "price", &ClothesItem::price);
    engine::Field(t, "material", &ClothesItem::material);
}

void ClothesItem::SetActive(bool active, engine::SkinnedMeshRenderer* renderer) {
    // Hiding leaves the body's material alone, so the body keeps the one last given until another
    // item with a material is shown.
    if (active && renderer && material)
        renderer->SetMaterial(material);
    gameObject()->SetActive(active);
}

bool ClothesItem::shown() const {
    return gameObject()->activeSelf();
}

}  // namespace game
