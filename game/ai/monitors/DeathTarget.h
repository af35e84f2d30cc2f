// DeathTarget: one body the police and the paramedics may attend: a dead human (with its Health, gone to
// by its hips) or a skeleton left by fire, acid, electricity or a laser. Copied by value; the empty value
// means no target.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

class Health;

class DeathTarget {
public:
    DeathTarget() = default;
    explicit DeathTarget(Health* health);
    explicit DeathTarget(engine::GameObject* skeleton);

    // The body is there and active, and is a skeleton or a dead human lying loose (not carried or
    // parented, not revived).
    bool IsValid() const;
    void Clear() { *this = DeathTarget(); }

    bool HasHealth() const { return hasHealth; }
    Health* GetHealth() const { return health.get(); }
    engine::GameObject* GameObject() const { return gameObject.get(); }
    engine::Transform* TargetTransform() const { return targetTransform.get(); }

private:
    bool hasHealth = false;
    engine::Ref<Health> health;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Transform> targetTransform;
};

}  // namespace game
