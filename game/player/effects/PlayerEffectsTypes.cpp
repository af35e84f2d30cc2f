/*
 * Asks the engine for the type of each player effect class in turn, which registers it. The list
 * mixes scene components such as HumanFireManager with the data object
 * SkeletonMappingScriptableObject, which refers to skeleton templates. Registration has to happen
 * before data naming these types is loaded; HumanFireEffects, for one, calls RegisterTypes before
 * it loads the skeleton mapping. A new effect type that data files should name needs its include
 * and its own line here.
 */
#include "game/player/effects/PlayerEffectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/effects/DeadTrigger.h"
#include "game/player/effects/DecalInstanced.h"
#include "game/player/effects/ElectrifiedSkeletonEffect.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/ParctileDirectionUp.h"
#include "game/player/effects/ParticleOptionsEditor.h"
#include "game/player/effects/ParticlesGroup.h"
#include "game/player/effects/ParticlesOff.h"
#include "game/player/effects/RedSkeletonEffect.h"
#include "game/player/effects/Skeleton.h"
#include "game/player/effects/SkeletonEmitter.h"
#include "game/player/effects/SkeletonMappingScriptableObject.h"
#include "game/player/effects/SpeedParticlesManager.h"
#include "game/player/effects/explosionForce2.h"
#include "game/player/effects/exploze.h"
#include "game/player/effects/odkopVehicle.h"
#include "game/player/effects/particleTriggerOn.h"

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
    engine::TypeOf<DeadTrigger>();
    engine::TypeOf<DecalInstanced>();
    engine::TypeOf<ParctileDirectionUp>();
    engine::TypeOf<ParticleOptionsEditor>();
    engine::TypeOf<ParticlesOff>();
    engine::TypeOf<SpeedParticlesManager>();
    engine::TypeOf<explosionForce2>();
    engine::TypeOf<exploze>();
    engine::TypeOf<odkopVehicle>();
    engine::TypeOf<particleTriggerOn>();
}

}  // namespace game
