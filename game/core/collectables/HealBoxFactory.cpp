#include "game/core/collectables/HealBoxFactory.h"

#include "engine/core/Fields.h"
#include "game/core/services/TemplateCopy.h"

namespace game {

void HealBoxFactory::Describe(engine::TypeBuilder<HealBoxFactory>& t) {
    t.Field(engine::MakeField("healBoxPrefab", &HealBoxFactory::healBoxPrefab));
}

engine::GameObject* HealBoxFactory::Create() {
    return CopyTemplate(healBoxPrefab, *this, "healBoxPrefab");
}

}  // namespace game
