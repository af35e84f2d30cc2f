// DamageBase: the base of the components that turn a projectile's hit into damage and effects; the
// launcher fills in the owner, the tags and the pool.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/health/WhoIsResult.h"

namespace game {

class ProjectileImpactScheme;
class SmartPooler;

class DamageBase : public engine::MonoBehaviour {
public:
    // The effect left where the carrier ends (explosion or impact).
    engine::Ref<engine::GameObject> Effect;
    engine::Ref<engine::GameObject> Owner;
    int Damage = 20;
    bool cyclic = false;
    int CountInSec = 0;
    std::vector<std::string> TargetTag{"Enemy"};
    std::vector<std::string> IgnoreTag;
    engine::Ref<SmartPooler> pool;
    // Whether a hit on a hard surface leaves an impact effect (blood is always left).
    bool emitImpactParticles = true;

    // False when the object's tag is one of IgnoreTag.
    bool DoDamageCheck(const engine::GameObject* gob) const;
    // The impact effect for a classified hit: without a scheme the default template; with one blood for
    // people, ragdoll parts and animals, nothing without emitImpactParticles, metal for vehicles, lamps
    // and fallen vehicle parts, concrete for anything else.
    engine::GameObject* GetImpactPrefab(const WhoIsResult& result, engine::GameObject* defaultPrefab,
                                        const ProjectileImpactScheme* scheme) const;

    static void Describe(engine::TypeBuilder<DamageBase>& t);
};

}  // namespace game
