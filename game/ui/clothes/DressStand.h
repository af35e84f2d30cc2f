// DressStand: the clothes shop's stand where the character is dressed, with the two camera poses of the
// shop: the whole body and the head.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class DressStand : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> wholeBodyCameraPosition;
    engine::Ref<engine::Transform> headCameraPosition;

    static void Describe(engine::TypeBuilder<DressStand>& t);
};

}  // namespace game
