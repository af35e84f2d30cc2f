// InactiveInstantiate: copies a template without running the copy's creation hooks: the copy is made
// under a hidden holder ("~InactiveParent~"), deactivated, detached to the scene root and returned inactive.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class InactiveInstantiate : public engine::MonoBehaviour {
public:
    void Awake() override;

    engine::GameObject* InstantiateInactive(const engine::GameObject* prefab);

private:
    void InitIfNeeded();

    // Runtime state
    engine::Ref<engine::Transform> inactiveParent;
    bool initialized = false;
};

}  // namespace game
