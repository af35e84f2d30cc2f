/*
 * Names the fields that data can set; the box and colour are nested under `borders`, so Borders
 * describes itself separately.
 */
#include "game/core/world/SceneBorders.h"

#include "engine/data/Field.h"

namespace game {

void SceneBorders::Borders::Describe(engine::TypeBuilder<Borders>& t) {
    engine::Field(t, "Bounds", &Borders::Bounds);
    engine::Field(t, "Color", &Borders::Color);
}

void SceneBorders::Describe(engine::TypeBuilder<SceneBorders>& t) {
    engine::Field(t, "borders", &SceneBorders::borders);
}

}  // namespace game
