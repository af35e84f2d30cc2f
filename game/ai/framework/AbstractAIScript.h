// AbstractAIScript: the base of every AI component. An AI script sits on a child object (the AI object) of
// the body it drives, an NPC or a car, and finds the body's components on that root: the parent of its
// own object, looked up once.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AbstractAIScript : public engine::MonoBehaviour {
public:
    // The parent of this script's object at the first call, kept from then on (also when there was none).
    engine::GameObject* ComponentsRoot();

private:
    // Runtime state
    engine::Ref<engine::GameObject> componentsRoot;
    bool baseInitialized = false;
};

}  // namespace game
