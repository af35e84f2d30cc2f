/*
 * Enabling copies the position and rotation of initPosition onto the camera once; without one the
 * camera stays where it is.
 */
#include "game/player/cameras/DogShopCamera.h"

#include "engine/data/Field.h"

namespace game {

void DogShopCamera::OnEnable() {
    if (initPosition)
        transform()->SetPositionAndRotation(initPosition->position(), initPosition->rotation());
}

void DogShopCamera::Describe(engine::TypeBuilder<DogShopCamera>& t) {
    engine::Field(t, "initPosition", &DogShopCamera::initPosition);
}

}  // namespace game
