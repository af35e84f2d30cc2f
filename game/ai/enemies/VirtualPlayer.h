// VirtualPlayer: an object that follows the player's position beside the
// gunship's gun pivot, so the pivot can aim in the frame of the parent they
// share.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class VirtualPlayer : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;

private:
    // Runtime state
    engine::Ref<engine::Transform> playerTransform;
};

}  // namespace game
