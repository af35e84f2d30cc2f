#include "game/core/services/CoreServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/services/Resetor.h"

namespace game {

void RegisterCoreServicesTypes() {
    engine::TypeOf<Resetor>();
}

}  // namespace game
