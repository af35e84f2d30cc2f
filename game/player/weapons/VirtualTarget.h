// VirtualTarget: the world point under the screen crosshair that every player gun aims at. In each physics
// step (not while paused) it casts the main camera's ray through the crosshair and moves its object to the
// hit, or 1000 metres along the ray on a miss. The vehicle the player sits in does not stop the ray.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace game {

class VirtualTarget : public engine::MonoBehaviour {
public:
    // The last cast hit something.
    bool Hitting() const { return hitting; }
    const engine::RaycastHit& Hit() const { return hit; }

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<VirtualTarget>& t);

private:
    // Runtime state
    bool hitting = false;
    engine::RaycastHit hit;
    engine::Ref<engine::Transform> crossHair;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> player;
    std::array<engine::RaycastHit, 16> hits;
};

}  // namespace game
