/*
 * Binds the scheme list; its order in the data decides which quality gets which scheme.
 */
#include "game/core/settings/QualitySchemes.h"

#include "engine/data/Field.h"

namespace game {

void QualitySchemes::Describe(engine::TypeBuilder<QualitySchemes>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "schemes", &QualitySchemes::schemes);
}

}  // namespace game
