// Poolable: the marker on every instance the SmartPooler hands out. It knows its template's stack and the
// pooler's inactive holder, so it can return itself, by a call or after autoPushTime seconds each time
// it leaves the pool.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class Resetor;

// The resting instances of one template, last pushed on top.
using PoolableStack = std::vector<engine::Ref<engine::GameObject>>;

class Poolable : public engine::MonoBehaviour {
public:
    // Seconds out of the pool before returning by itself; 0 or less: never.
    float autoPushTime = -1.0f;

    Poolable() = default;
    // A copy belongs to no stack until the pooler registers it.
    Poolable(const Poolable& other) : engine::MonoBehaviour(other), autoPushTime(other.autoPushTime) {}

    void OnEnable() override;
    void Update() override;

    void Register(std::shared_ptr<PoolableStack> stack, engine::Transform* holder);
    // Onto its stack and under the inactive holder; only for an instance that is out of the pool.
    void Push();
    // A positive time restarts the timer at once; 0 or less leaves a running timer alone.
    void UpdatePushTime(float time);
    // The Resetor on the same object, looked up once.
    Resetor* GetResetor();

    // Whether the last pop made this instance rather than reusing it.
    bool IsNew() const { return isNew; }
    void SetIsNew(bool value) { isNew = value; }

    static void Describe(engine::TypeBuilder<Poolable>& t);

private:
    // Runtime state
    std::shared_ptr<PoolableStack> poolables;
    engine::Ref<engine::Transform> inactiveParent;
    DurationTimer autoPushTimer{false};
    engine::Ref<Resetor> resetor;
    bool resetorSearched = false;
    bool isNew = false;
};

}  // namespace game
