/*
 * Hands one shared mask and length to four rays in Awake, since a ray's own description carries
 * just its transform and delay.
 */
#include "game/player/modules/ClimbRaycasts.h"

#include "engine/data/Field.h"

namespace game {

void ClimbRaycasts::Describe(engine::TypeBuilder<ClimbRaycasts>& t) {
    engine::Field(t, "fullMask", &ClimbRaycasts::fullMask);
    engine::Field(t, "distance", &ClimbRaycasts::distance);
    engine::Field(t, "headRaycast", &ClimbRaycasts::headRaycast);
    engine::Field(t, "topRaycast", &ClimbRaycasts::topRaycast);
    engine::Field(t, "bottomRaycast", &ClimbRaycasts::bottomRaycast);
    engine::Field(t, "topEdgeRaycast", &ClimbRaycasts::topEdgeRaycast);
}

void ClimbRaycasts::Awake() {
    // Later changes to fullMask or distance do not reach the rays; they hold copies.
    for (ClimbRaycast* ray : {&headRaycast, &topRaycast, &bottomRaycast, &topEdgeRaycast}) {
        ray->mask = fullMask;
        ray->distance = distance;
    }
}

}  // namespace game
