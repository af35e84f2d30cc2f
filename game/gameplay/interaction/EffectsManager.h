// EffectsManager: the scene service that hands out marker effects for quest objectives and the hangar,
// with one small reuse cache per effect template. A marker is made when its cache has none to give,
// handed out hidden, and comes back to its cache when it is deactivated; the manager never destroys one.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/gameplay/interaction/GameplayEffect.h"

namespace game {

class EffectsManager : public engine::MonoBehaviour {
public:
    struct EffectCache {
        // New markers are made under it: the manager's parent when the cache was made.
        engine::Ref<engine::Transform> Parent;
        engine::Ref<GameplayEffect> Prefab;
        // Handed out, and given back ready for reuse.
        std::vector<engine::Ref<GameplayEffect>> Used;
        std::vector<engine::Ref<GameplayEffect>> Cache;
    };

    engine::Ref<GameplayEffect> objectiveEffectPrefab;
    engine::Ref<GameplayEffect> arrowEffectPrefab;
    engine::Ref<GameplayEffect> npcMarkEffectPrefab;

    EffectsManager() = default;
    // A copy starts with no caches.
    EffectsManager(const EffectsManager& other);

    // A marker of the template, not shown yet: the one given back most recently, or a new one. A
    // missing template is logged and gives nothing.
    GameplayEffect* GetEffect(GameplayEffect* prefab);

    const std::vector<std::unique_ptr<EffectCache>>& Caches() const { return caches; }

    static void Describe(engine::TypeBuilder<EffectsManager>& t);

private:
    GameplayEffect* Take(EffectCache& cache);
    void Return(EffectCache& cache, GameplayEffect* effect);

    // Runtime state
    std::vector<std::unique_ptr<EffectCache>> caches;
};

}  // namespace game
