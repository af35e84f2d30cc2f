/*
 * Binds the configuration reference to its key, so scene data can fill it.
 */
#include "game/core/settings/ConfigContainer.h"

#include "engine/data/Field.h"

namespace game {

void ConfigContainer::Describe(engine::TypeBuilder<ConfigContainer>& t) {
    engine::Field(t, "gameConfig", &ConfigContainer::gameConfig);
}

}  // namespace game
