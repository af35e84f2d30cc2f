/*
 * Awake hands over to WhoIs::Initialize and keeps no state itself.
 */
#include "game/core/health/WhoIsInitializer.h"

#include "game/core/health/WhoIs.h"

namespace game {

void WhoIsInitializer::Awake() {
    WhoIs::Initialize();
}

}  // namespace game
