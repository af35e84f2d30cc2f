#include "game/traffic/spawning/TrafficSpawningTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/traffic/spawning/TrafficManager.h"
#include "game/traffic/spawning/TrafficTester.h"
#include "game/traffic/spawning/TrafficTesterNode.h"

namespace game {

void RegisterTrafficSpawningTypes() {
    engine::TypeOf<TrafficManager>();
    engine::TypeOf<TrafficTester>();
    engine::TypeOf<TrafficTesterNode>();
}

}  // namespace game
