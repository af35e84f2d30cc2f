// DogShopCamera: the fixed camera of the dog shop; enabled, it jumps to its pose.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class DogShopCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> initPosition;

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<DogShopCamera>& t);
};

}  // namespace game
