#include "game/core/animation/CoreAnimationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/animation/RandomAnim.h"

namespace game {

void RegisterCoreAnimationTypes() {
    engine::TypeOf<RandomAnim>();
}

}  // namespace game
