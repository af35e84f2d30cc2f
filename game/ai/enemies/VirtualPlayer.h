// VirtualPlayer: an object that follows the player's position beside the
// gunship's gun pivot, so the pivot can aim in the frame of the parent they
// share. `aimHeight` raises it above his feet: a ray aimed at the feet grazes
// the ground he stands on and rarely reaches him.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class VirtualPlayer : public engine::MonoBehaviour {
public:
    float aimHeight = 0.0f;  // metres above the player's position

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<VirtualPlayer>& t);

private:
    // Runtime state
    engine::Ref<engine::Transform> playerTransform;
};

}  // namespace game
