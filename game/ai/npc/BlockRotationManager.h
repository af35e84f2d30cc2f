// BlockRotationManager: keeps the walker from turning the body while the body is kinematic (seated in a
// vehicle), following the body's kinematic switch.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/framework/AbstractAIScript.h"

namespace game {

class NavmeshWalker;
class RigidbodyHelper;

class BlockRotationManager : public AbstractAIScript {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<BlockRotationManager>& t) { (void)t; }

private:
    void OnKinematic(bool kinematic);

    // Runtime state
    engine::Ref<RigidbodyHelper> rigidbodyHelper;
    engine::Ref<NavmeshWalker> walker;
};

}  // namespace game
