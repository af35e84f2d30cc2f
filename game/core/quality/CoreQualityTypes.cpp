#include "game/core/quality/CoreQualityTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/quality/DisplayFPS.h"
#include "game/core/quality/GetMemory.h"
#include "game/core/quality/LODGround.h"
#include "game/core/quality/PhysicsUpdateRate.h"
#include "game/core/quality/StaticBatching.h"
#include "game/core/quality/hideDistance.h"
#include "game/core/quality/limitFramerate.h"
#include "game/core/quality/qualityTerrain.h"

namespace game {

void RegisterCoreQualityTypes() {
    engine::TypeOf<LODGround>();
    engine::TypeOf<DisplayFPS>();
    engine::TypeOf<PhysicsUpdateRate>();
    engine::TypeOf<limitFramerate>();
    engine::TypeOf<StaticBatching>();
    engine::TypeOf<GetMemory>();
    engine::TypeOf<qualityTerrain>();
    engine::TypeOf<hideDistance>();
}

}  // namespace game
