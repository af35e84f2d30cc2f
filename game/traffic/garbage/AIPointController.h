// AIPointController: the point an AI garbage truck drives to before it lines up with a dumpster, and the
// approach points around the dumpster. Reserved (IsFull) while the player's job marks the dumpster or an AI
// truck drives to it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace game {

class AIPointController : public engine::MonoBehaviour {
public:
    bool IsFull() const { return isFull; }
    void SetIsFull(bool value) { isFull = value; }

    static void Describe(engine::TypeBuilder<AIPointController>& t);

    // Editor-set: around the dumpster; the truck stands at `finish` to lift it.
    engine::Ref<engine::Transform> virtualBack;
    engine::Ref<engine::Transform> virtualLeft;
    engine::Ref<engine::Transform> virtualRight;
    engine::Ref<engine::Transform> finish;

private:
    // Runtime state
    bool isFull = false;
};

}  // namespace game
