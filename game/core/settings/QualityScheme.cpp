/*
 * Binds the limits of one quality level, nested under the key vehicleSpawn.
 */
#include "game/core/settings/QualityScheme.h"

#include "engine/data/Field.h"

namespace game {

void QualityScheme::Describe(engine::TypeBuilder<QualityScheme>& t) {
    engine::Field(t, "vehicleSpawn", &QualityScheme::vehicleSpawn);
}

}  // namespace game
