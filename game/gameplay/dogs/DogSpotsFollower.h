// DogSpotsFollower: keeps the dog manager's object, and with it the dogs' spots among its children, where
// the player stands and turned the way he faces, after every frame's movement.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class DogSpotsFollower : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<DogSpotsFollower>& t) { (void)t; }

private:
    void Follow();

    // Runtime state
    engine::Ref<engine::Transform> player;
};

}  // namespace game
