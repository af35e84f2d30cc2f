/*
 * Keeps a stack of resting instances for each template and shares it with the instances taken from
 * it, so they can return without calling the pooler. A pop reuses or makes an instance, registers
 * it, detaches it and resets it, in that order. Awake must run before the first pop, because it
 * creates the holder that instances are registered with.
 */
#include "game/ai/pools/SmartPooler.h"

#include "engine/core/Instantiate.h"
#include "game/core/services/Resetor.h"

namespace game {

void SmartPooler::Awake() {
    engine::GameObject* holder = engine::GameObject::Create("InactiveParent", gameObject()->scene());
    holder->SetActive(false);
    holder->transform()->SetParent(transform(), false);
    inactiveParent = holder->transform();
}

engine::GameObject* SmartPooler::Pop(const engine::GameObject* prefab, const engine::Vector3& position,
                                     const engine::Quaternion& rotation) {
    Poolable* poolable = nullptr;
    return Pop(prefab, poolable, position, rotation);
}

engine::GameObject* SmartPooler::Pop(const engine::GameObject* prefab, Poolable*& poolable,
                                     const engine::Vector3& position, const engine::Quaternion& rotation) {
    poolable = nullptr;
    if (!engine::IsAlive(prefab))
        return nullptr;
    // Keyed by the template's instance ID. A new key starts with a null pointer, which is filled
    // at once.
    std::shared_ptr<PoolableStack>& stack = pooledObjects[prefab->GetInstanceID()];
    if (!stack)
        stack = std::make_shared<PoolableStack>();

    // Instances destroyed by others while resting are skipped.
    engine::GameObject* instance = nullptr;
    while (!stack->empty() && !instance) {
        instance = stack->back().get();
        stack->pop_back();
    }
    const bool isNew = instance == nullptr;
    if (isNew)
        instance = engine::Instantiate(prefab, position, rotation);
    else
        instance->transform()->SetPositionAndRotation(position, rotation);
    poolable = instance->GetComponent<Poolable>();
    // A marker added here has the default push time of -1, so the instance stays out until it is
    // pushed or given a time.
    if (!poolable)
        poolable = instance->AddComponent<Poolable>();
    poolable->Register(stack, inactiveParent.get());
    poolable->SetIsNew(isNew);
    // Leaving the inactive holder is what makes a reused instance active again and restarts its
    // push timer. The pose and the stack are already set by then.
    instance->transform()->SetParent(nullptr);
    if (Resetor* resetor = poolable->GetResetor())
        resetor->ResetStates();
    return instance;
}

}  // namespace game
