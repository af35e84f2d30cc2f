/*
 * Exposes the settings shared by the damage carriers and answers two questions for them: whether
 * an object's tag lets it be hit, and which effect a hit leaves. Neither answer changes any state.
 */
#include "game/player/projectiles/DamageBase.h"

#include <algorithm>

#include "engine/data/Field.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/WhoIs.h"
#include "game/player/projectiles/ProjectileImpactScheme.h"

namespace game {

void DamageBase::Describe(engine::TypeBuilder<DamageBase>& t) {
    engine::Field(t, "Effect", &DamageBase::Effect);
    engine::Field(t, "Owner", &DamageBase::Owner);
    engine::Field(t, "Damage", &DamageBase::Damage);
    engine::Field(t, "cyclic", &DamageBase::cyclic);
    engine::Field(t, "CountInSec", &DamageBase::CountInSec);
    engine::Field(t, "TargetTag", &DamageBase::TargetTag);
    engine::Field(t, "IgnoreTag", &DamageBase::IgnoreTag);
    engine::Field(t, "emitImpactParticles", &DamageBase::emitImpactParticles);
}

// A null object passes, so callers that go on to use it must test it themselves. An empty
// IgnoreTag lets everything pass, and TargetTag plays no part.
bool DamageBase::DoDamageCheck(const engine::GameObject* gob) const {
    return !gob || std::find(IgnoreTag.begin(), IgnoreTag.end(), gob->tag()) == IgnoreTag.end();
}

engine::GameObject* DamageBase::GetImpactPrefab(const WhoIsResult& result, engine::GameObject* defaultPrefab,
                                                const ProjectileImpactScheme* scheme) const {
    // Without a scheme the default is used even when emitImpactParticles is off.
    if (!scheme)
        return defaultPrefab;
    const WhoIsMasks& masks = WhoIs::Masks();
    const WhoIsEntities& entities = WhoIs::Entities();
    // Tested before emitImpactParticles, so blood appears even with that flag off.
    if (result.Compare(masks.AllHumans()) || result.Compare(entities.RagdollPart) ||
        result.Compare(masks.AllAnimals()))
        return scheme->bloodImpactPrefab.get();
    // Null means no effect; Damage::Active accepts it and carries on.
    if (!emitImpactParticles)
        return nullptr;
    if (result.Compare(masks.AllVehicles()) || result.Compare(entities.Lamp) ||
        result.Compare(entities.FallenVehiclePart))
        return scheme->metalImpactPrefab.get();
    // Whatever matched none of the groups above counts as concrete.
    return scheme->concreteImpactPrefab.get();
}

}  // namespace game
