// SmartPooler: the scene service that reuses short-lived objects (impacts, grenades, explosions, bodies)
// per template. Each template has a stack of resting instances under the inactive child "InactiveParent";
// a pop reuses the last one pushed or makes a new one. The stacks grow to the most instances of a
// template out at once and never shrink; instances are never destroyed by the pooler.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ai/pools/Poolable.h"

namespace game {

class SmartPooler : public engine::MonoBehaviour {
public:
    void Awake() override;

    // An instance of the template at the pose, top level, reset when it has a Resetor; nothing for a
    // missing template.
    engine::GameObject* Pop(const engine::GameObject* prefab, const engine::Vector3& position,
                            const engine::Quaternion& rotation);
    engine::GameObject* Pop(const engine::GameObject* prefab, Poolable*& poolable,
                            const engine::Vector3& position, const engine::Quaternion& rotation);

    engine::Transform* InactiveParent() const { return inactiveParent.get(); }

private:
    // Runtime state
    std::unordered_map<int, std::shared_ptr<PoolableStack>> pooledObjects;
    engine::Ref<engine::Transform> inactiveParent;
};

}  // namespace game
