// CarNavigationRaycasts: the target driver's six short avoidance rays: front middle, two front-left, two
// front-right and back middle, each cast along its editor-placed object's forward axis. When created every
// ray gets the common mask and its length.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProjectSettings.h"
#include "game/player/modules/ClimbRaycast.h"

namespace game {

class CarNavigationRaycasts : public engine::MonoBehaviour {
public:
    // All six rays re-cast at most once per `delay` seconds of physics time.
    void SetDelay(float delay);

    void Awake() override;

    static void Describe(engine::TypeBuilder<CarNavigationRaycasts>& t);

    // Editor-set
    engine::LayerMask fullMask = ~0u;
    // The four side rays.
    float distance = 2.0f;
    float middleRayDistance = 4.0f;
    float backRayDistance = 2.0f;
    ClimbRaycast frontMiddle;
    ClimbRaycast frontLeft0;
    ClimbRaycast frontLeft1;
    ClimbRaycast frontRight0;
    ClimbRaycast frontRight1;
    ClimbRaycast backMiddle;
};

}  // namespace game
