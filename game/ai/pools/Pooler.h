// Pooler: a fixed pool of pre-placed objects, generic over the pooled component. Every active T below the
// pool object when it is created belongs to the pool and starts resting under its inactive child
// "PooledItems"; Pop hands out a resting item chosen at random, Push puts one back. Hiding is done by
// parenting alone, so an item keeps its own active flag and is active again once popped.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace game {

template <typename T>
class Pooler : public engine::MonoBehaviour {
public:
    Pooler() = default;
    // A copy gathers its own items.
    Pooler(const Pooler& other) : engine::MonoBehaviour(other) {}

    // A resting item chosen uniformly at random, detached to the top level; nothing when none rests.
    virtual T* Pop() {
        std::erase_if(pooledItems, [](const engine::Ref<T>& item) { return !item; });
        if (pooledItems.empty())
            return nullptr;
        const int index = engine::Random::Range(0, static_cast<int>(pooledItems.size()));
        T* item = pooledItems[index].get();
        pooledItems.erase(pooledItems.begin() + index);
        item->transform()->SetParent(nullptr);
        return item;
    }

    // Creates the holder and takes in every active T below the pool object (itself included).
    void Awake() override {
        engine::GameObject* holder = engine::GameObject::Create("PooledItems", gameObject()->scene());
        holder->SetActive(false);
        holder->transform()->SetParent(transform(), false);
        parentForUnused = holder->transform();
        for (T* item : gameObject()->template GetComponentsInChildren<T>(false)) {
            allItems.emplace_back(item);
            Push(item);
        }
    }

    // Rests the item (once, however often it is pushed); does not check that the pool owns it.
    void Push(T* item) {
        if (!engine::IsAlive(item))
            return;
        if (!IsResting(item))
            pooledItems.emplace_back(item);
        if (parentForUnused)
            item->transform()->SetParent(parentForUnused.get());
    }

    bool OwningItem(const T* item) const {
        return std::any_of(allItems.begin(), allItems.end(),
                           [item](const engine::Ref<T>& owned) { return owned.get() == item; });
    }
    bool IsEmpty() const { return Count() == 0; }
    int Count() const {
        return static_cast<int>(std::count_if(pooledItems.begin(), pooledItems.end(),
                                              [](const engine::Ref<T>& item) { return bool(item); }));
    }
    const std::vector<engine::Ref<T>>& AllItems() const { return allItems; }
    engine::Transform* ParentForUnused() const { return parentForUnused.get(); }

protected:
    bool IsResting(const T* item) const {
        return std::any_of(pooledItems.begin(), pooledItems.end(),
                           [item](const engine::Ref<T>& resting) { return resting.get() == item; });
    }

    // Runtime state
    std::vector<engine::Ref<T>> allItems;
    std::vector<engine::Ref<T>> pooledItems;
    engine::Ref<engine::Transform> parentForUnused;
};

}  // namespace game
