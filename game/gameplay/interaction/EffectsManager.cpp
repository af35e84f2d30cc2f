/*
 * Pools marker effects per template. GetEffect finds or creates the template's cache, and Take
 * reuses a returned marker or instantiates one wired with a callback into Return. A marker that is
 * out sits in Used and one that is back sits in Cache, and deactivating it moves it from one to
 * the other.
 */
#include "game/gameplay/interaction/EffectsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"

namespace game {

// Only the templates are copied: the caches are held by unique_ptr, and their markers carry
// callbacks bound to the original manager.
EffectsManager::EffectsManager(const EffectsManager& other)
    : engine::MonoBehaviour(other),
      objectiveEffectPrefab(other.objectiveEffectPrefab),
      arrowEffectPrefab(other.arrowEffectPrefab),
      npcMarkEffectPrefab(other.npcMarkEffectPrefab) {}

void EffectsManager::Describe(engine::TypeBuilder<EffectsManager>& t) {
    engine::Field(t, "objectiveEffectPrefab", &EffectsManager::objectiveEffectPrefab);
    engine::Field(t, "arrowEffectPrefab", &EffectsManager::arrowEffectPrefab);
    engine::Field(t, "npcMarkEffectPrefab", &EffectsManager::npcMarkEffectPrefab);
}

GameplayEffect* EffectsManager::GetEffect(GameplayEffect* prefab) {
    if (!engine::IsAlive(prefab)) {
        engine::Debug::LogError("EffectsManager: no effect template was given.");
        return nullptr;
    }
    auto it = std::find_if(caches.begin(), caches.end(), [prefab](const std::unique_ptr<EffectCache>& c) {
        return c->Prefab.get() == prefab;
    });
    if (it == caches.end()) {
        auto cache = std::make_unique<EffectCache>();
        cache->Parent = transform()->parent();
        cache->Prefab = prefab;
        cache->Used.reserve(4);
        cache->Cache.reserve(4);
        // Each cache has its own heap allocation, so its address stays the same when the vector
        // grows. The callbacks made in Take keep that address.
        caches.push_back(std::move(cache));
        it = std::prev(caches.end());
    }
    return Take(**it);
}

GameplayEffect* EffectsManager::Take(EffectCache& cache) {
    // A marker destroyed with an object it was attached to cannot be handed out again.
    std::erase_if(cache.Cache, [](const engine::Ref<GameplayEffect>& e) { return !e; });
    std::erase_if(cache.Used, [](const engine::Ref<GameplayEffect>& e) { return !e; });
    GameplayEffect* effect = nullptr;
    if (cache.Cache.empty()) {
        effect = engine::Instantiate(cache.Prefab.get(), cache.Parent.get());
        if (!effect)
            return nullptr;
        EffectCache* owner = &cache;
        effect->Initialize({this, [this, owner](GameplayEffect* e) { Return(*owner, e); }});
        // Hidden only after Initialize, which collects just the particle systems whose objects are
        // switched on up to and including the marker. Hidden earlier, the marker would end up with
        // none.
        effect->SetActive(false);
    } else {
        effect = cache.Cache.back().get();
        cache.Cache.pop_back();
    }
    // Return accepts only markers listed in Used, so one left out here could never come back.
    cache.Used.emplace_back(effect);
    return effect;
}

void EffectsManager::Return(EffectCache& cache, GameplayEffect* effect) {
    // Only a marker that is out goes back, so a second deactivation cannot hand one marker out twice.
    auto it = std::find_if(cache.Used.begin(), cache.Used.end(),
                           [effect](const engine::Ref<GameplayEffect>& e) { return e.get() == effect; });
    if (it == cache.Used.end())
        return;
    cache.Used.erase(it);
    cache.Cache.emplace_back(effect);
}

}  // namespace game
