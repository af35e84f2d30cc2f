#include "game/player/effects/PlayerEffectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/effects/ElectrifiedSkeletonEffect.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/ParticlesGroup.h"
#include "game/player/effects/RedSkeletonEffect.h"
#include "game/player/effects/Skeleton.h"
#include "game/player/effects/SkeletonEmitter.h"
#include "game/player/effects/SkeletonMappingScriptableObject.h"

namespace game {

void RegisterPlayerEffectsTypes() {
    engine::TypeOf<ParticlesGroup>();
    engine::TypeOf<MeshEffect>();
    engine::TypeOf<HumanFireManager>();
    engine::TypeOf<Skeleton>();
    engine::TypeOf<SkeletonEmitter>();
    engine::TypeOf<RedSkeletonEffect>();
    engine::TypeOf<ElectrifiedSkeletonEffect>();
    engine::TypeOf<SkeletonMappingScriptableObject>();
}

}  // namespace game
