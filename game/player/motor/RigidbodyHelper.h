// RigidbodyHelper: the kinematic switch of a character's main rigid body, counted by owner. Drivers, melee,
// hit reactions and the ragdoll each ask for it under their own name; the body becomes dynamic again only
// when every owner has released it, so they do not undo each other.
#pragma once

#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"

namespace engine {
class Rigidbody;
}

namespace game {

class RigidbodyHelper : public engine::MonoBehaviour {
public:
    RigidbodyHelper() = default;
    // A copy starts without owners.
    RigidbodyHelper(const RigidbodyHelper& other) : engine::MonoBehaviour(other) {}

    // Raised when the body switches (true: it became kinematic).
    Event<bool> OnKinematic;

    void SetKinematic(bool kinematic, const engine::Object* setBy);
    // Owners that hold the body kinematic now.
    size_t OwnerCount() const { return kinematicSetters.size(); }

private:
    void InitIfNeeded();

    // Runtime state
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::Animator> animator;
    std::set<const engine::Object*> kinematicSetters;
    bool initialized = false;
};

}  // namespace game
