// BoundsValidator: a box below an air traffic route that must be free of obstacles (colliders of the
// mask, triggers aside) before the route may start: the box stands at the validator's position plus the
// bounds' centre, turned like the validator.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {
class Collider;
}

namespace game {

class BoundsValidator : public engine::MonoBehaviour {
public:
    engine::Bounds bounds;
    engine::Color color = engine::Color::green;

    bool Validate(int layerMask);

    static void Describe(engine::TypeBuilder<BoundsValidator>& t);

private:
    std::array<engine::Collider*, 10> colliders{};
};

}  // namespace game
