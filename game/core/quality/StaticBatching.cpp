#include "game/core/quality/StaticBatching.h"

#include "engine/data/Field.h"

namespace game {

void StaticBatching::Describe(engine::TypeBuilder<StaticBatching>& t) {
    engine::Field(t, "gos", &StaticBatching::gos);
}

}  // namespace game
