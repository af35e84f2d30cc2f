// MoveToAnimation: moves its object's world position toward a target at a fixed speed, one step a frame,
// the first step at once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Vector3.h"

namespace game {

class MoveToAnimation : public engine::MonoBehaviour {
public:
    // Metres per second.
    float speed = 0.0f;

    void MoveTo(const engine::Vector3& moveToPosition, float moveSpeed);
    void Stop();
    bool IsMoving() const { return coroutine.IsRunning(); }

    static void Describe(engine::TypeBuilder<MoveToAnimation>& t);

private:
    engine::IEnumerator Move(engine::Vector3 target);

    // Runtime state
    engine::Coroutine coroutine;
};

}  // namespace game
