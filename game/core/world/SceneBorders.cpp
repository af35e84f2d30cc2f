#include "game/core/world/SceneBorders.h"

#include "engine/core/Fields.h"

namespace game {

void SceneBorders::Describe(engine::TypeBuilder<SceneBorders>& t) {
    t.Field(engine::MakeField("borders", &SceneBorders::borders));
}

}  // namespace game
