// Destroy: hides a fallen vehicle part once the player is far away: every `interval` seconds (the first
// check one interval after it starts) it measures the distance to the player and deactivates its object
// beyond `clearDistance`. The object is kept.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"

namespace game {

class Destroy : public engine::MonoBehaviour {
public:
    // Editor-set
    int clearDistance = 100;
    float interval = 1.0f;

    void SetClearDistance(int value) { clearDistance = value; }
    float PlayerDistance() const { return playerDistance; }

    void Start() override;

    static void Describe(engine::TypeBuilder<Destroy>& t);

private:
    engine::IEnumerator CheckDistance();

    // Runtime state
    engine::Ref<engine::Transform> playerTransform;
    float playerDistance = 0.0f;
};

}  // namespace game
