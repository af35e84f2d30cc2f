// ClimbColliderResizer: shortens the character's capsule while it climbs and lets it grow back afterwards,
// at the speed the caller asks for, advanced by the climb's physics step.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

enum class ColliderResizerState { Default = 0, Shrinking = 1, Shrinked = 2, Growing = 3 };

class ClimbColliderResizer {
public:
    static constexpr float ShrinkedHeight = 1.58f;

    ClimbColliderResizer() = default;
    explicit ClimbColliderResizer(engine::CapsuleCollider* collider);

    void Shrink(float speed);
    void Grow(float speed);
    void Update(float deltaTime);

    ColliderResizerState State() const { return state; }
    float DefaultHeight() const { return defaultHeight; }

private:
    engine::Ref<engine::CapsuleCollider> collider;
    float defaultHeight = 0.0f;
    float shrinkedHeight = ShrinkedHeight;
    ColliderResizerState state = ColliderResizerState::Default;
    float speed = 0.0f;
};

}  // namespace game
