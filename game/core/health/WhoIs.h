// WhoIs: the collider classifier. It tells which entity (player, NPC, vehicle, street vehicle, dog, ragdoll
// part, lamp, fallen part) a collider, a collision or an object belongs to, by tags against an entity kind
// or a mask of kinds, and returns the entity's root. An optional set of used roots lets an area effect
// treat each entity once. Initialize rebuilds the kinds and masks (each game scene's initialiser calls it).
#pragma once

#include <unordered_set>

#include "game/core/health/WhoIsResult.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace game {

class WhoIs {
public:
    using UsedSet = std::unordered_set<const engine::Transform*>;

    WhoIs() = delete;

    static void Initialize();
    // Built at the first use when no initialiser ran yet; rebuilt in place by Initialize.
    static const WhoIsEntities& Entities();
    static const WhoIsMasks& Masks();

    static WhoIsResult Resolve(const engine::Collider* collider, const WhoIsDefinition& definition,
                               UsedSet* used = nullptr);
    static WhoIsResult Resolve(const engine::Collider* collider, const WhoIsMask& mask,
                               UsedSet* used = nullptr);
    // By the root tag of the collision's object only.
    static WhoIsResult ResolveCollision(const engine::Collision& collision, const WhoIsDefinition& definition,
                                        UsedSet* used = nullptr);
    static WhoIsResult ResolveCollision(const engine::Collision& collision, const WhoIsMask& mask,
                                        UsedSet* used = nullptr);
    // By the root tag of the object only.
    static WhoIsResult ResolveGameObject(const engine::GameObject* gameObject,
                                         const WhoIsDefinition& definition, UsedSet* used = nullptr);
    static WhoIsResult ResolveGameObject(const engine::GameObject* gameObject, const WhoIsMask& mask,
                                         UsedSet* used = nullptr);

    template <typename Kind>
    static bool Compare(const engine::Collider* collider, const Kind& kind, UsedSet* used = nullptr) {
        return !Resolve(collider, kind, used).IsEmpty();
    }
    template <typename Kind>
    static bool CompareCollision(const engine::Collision& collision, const Kind& kind,
                                 UsedSet* used = nullptr) {
        return !ResolveCollision(collision, kind, used).IsEmpty();
    }
    template <typename Kind>
    static bool CompareGameObject(const engine::GameObject* gameObject, const Kind& kind,
                                  UsedSet* used = nullptr) {
        return !ResolveGameObject(gameObject, kind, used).IsEmpty();
    }

private:
    static WhoIsResult CreateResult(engine::Transform* root, const WhoIsItemDefinition* definition,
                                    UsedSet* used);
};

}  // namespace game
