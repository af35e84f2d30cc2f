/*
 * Applies the shared editor-set ray settings to the six avoidance rays. The values are copied once
 * in Awake, so changing fullMask or one of the lengths afterwards does not reach the rays.
 */
#include "game/traffic/driving/CarNavigationRaycasts.h"

#include "engine/data/Field.h"

namespace game {

void CarNavigationRaycasts::Describe(engine::TypeBuilder<CarNavigationRaycasts>& t) {
    engine::Field(t, "fullMask", &CarNavigationRaycasts::fullMask);
    engine::Field(t, "distance", &CarNavigationRaycasts::distance);
    engine::Field(t, "middleRayDistance", &CarNavigationRaycasts::middleRayDistance);
    engine::Field(t, "backRayDistance", &CarNavigationRaycasts::backRayDistance);
    engine::Field(t, "frontMiddle", &CarNavigationRaycasts::frontMiddle);
    engine::Field(t, "frontLeft0", &CarNavigationRaycasts::frontLeft0);
    engine::Field(t, "frontLeft1", &CarNavigationRaycasts::frontLeft1);
    engine::Field(t, "frontRight0", &CarNavigationRaycasts::frontRight0);
    engine::Field(t, "frontRight1", &CarNavigationRaycasts::frontRight1);
    engine::Field(t, "backMiddle", &CarNavigationRaycasts::backMiddle);
}

void CarNavigationRaycasts::Awake() {
    // The common mask replaces whatever mask was set on a single ray.
    for (ClimbRaycast* ray :
         {&frontMiddle, &frontLeft0, &frontLeft1, &frontRight0, &frontRight1, &backMiddle})
        ray->mask = fullMask;
    // The lengths come from three fields: with the defaults the front middle ray gets 4 m, the
    // four side rays 2 m each and the back ray 2 m.
    frontMiddle.distance = middleRayDistance;
    for (ClimbRaycast* ray : {&frontLeft0, &frontLeft1, &frontRight0, &frontRight1})
        ray->distance = distance;
    backMiddle.distance = backRayDistance;
}

// Unlike the mask and lengths, the delay can be changed at any time. The loop writes to the rays
// themselves through pointers, not to copies.
void CarNavigationRaycasts::SetDelay(float delay) {
    for (ClimbRaycast* ray :
         {&frontMiddle, &frontLeft0, &frontLeft1, &frontRight0, &frontRight1, &backMiddle})
        ray->delay = delay;
}

}  // namespace game
