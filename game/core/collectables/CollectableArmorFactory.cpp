#include "game/core/collectables/CollectableArmorFactory.h"

#include "engine/core/Fields.h"
#include "game/core/services/TemplateCopy.h"

namespace game {

void CollectableArmorFactory::Describe(engine::TypeBuilder<CollectableArmorFactory>& t) {
    t.Field(engine::MakeField("armorPrefab", &CollectableArmorFactory::armorPrefab));
}

engine::GameObject* CollectableArmorFactory::Create() {
    return CopyTemplate(armorPrefab, *this, "armorPrefab");
}

}  // namespace game
