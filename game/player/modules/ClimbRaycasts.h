// ClimbRaycasts: the climb's four wall rays on the character (head, top and bottom of the body, top edge);
// when created it gives all four the same mask and length.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "game/player/modules/ClimbRaycast.h"

namespace game {

class ClimbRaycasts : public engine::MonoBehaviour {
public:
    engine::LayerMask fullMask = ~0u;
    float distance = 1.0f;
    ClimbRaycast headRaycast;
    ClimbRaycast topRaycast;
    ClimbRaycast bottomRaycast;
    ClimbRaycast topEdgeRaycast;

    void Awake() override;

    static void Describe(engine::TypeBuilder<ClimbRaycasts>& t);
};

}  // namespace game
