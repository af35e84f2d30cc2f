#include "game/core/collectables/CollectableArmorFactory.h"

#include "engine/data/Field.h"
#include "game/core/services/TemplateCopy.h"

namespace game {

void CollectableArmorFactory::Describe(engine::TypeBuilder<CollectableArmorFactory>& t) {
    engine::Field(t, "armorPrefab", &CollectableArmorFactory::armorPrefab);
}

engine::GameObject* CollectableArmorFactory::Create() {
    return CopyTemplate(armorPrefab, *this, "armorPrefab");
}

}  // namespace game
