/*
 * Hands out copies of the heal box template through CopyTemplate, which receives the owner and the
 * field name along with the reference.
 */
#include "game/core/collectables/HealBoxFactory.h"

#include "engine/data/Field.h"
#include "game/core/services/TemplateCopy.h"

namespace game {

void HealBoxFactory::Describe(engine::TypeBuilder<HealBoxFactory>& t) {
    engine::Field(t, "healBoxPrefab", &HealBoxFactory::healBoxPrefab);
}

engine::GameObject* HealBoxFactory::Create() {
    return CopyTemplate(healBoxPrefab, *this, "healBoxPrefab");
}

}  // namespace game
