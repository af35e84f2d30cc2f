// IAIEntity: what a state of an AI state machine may ask of the body it drives.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace game {

class ITargetManager;

class IAIEntity {
public:
    virtual ~IAIEntity() = default;
    // The scene object that carries the body.
    virtual engine::GameObject* Owner() = 0;
    virtual ITargetManager* TargetManager() = 0;
    virtual engine::NavMeshAgent* NavMeshAgent() = 0;
    // Current health as a fraction of the maximum; exactly 0 means dead.
    virtual float Health() = 0;
    // Drives the body along a world direction for this frame.
    virtual void Move(const engine::Vector3& direction) = 0;
    // Turns the body or its weapon toward a world point.
    virtual void RotateTo(const engine::Vector3& position) = 0;
    virtual void Attack(engine::GameObject* target) = 0;
    // The range in metres at which the body attacks.
    virtual float GetWeaponRange() = 0;
};

}  // namespace game
