/*
 * Resolves the body's root object on first use and remembers by a flag that it looked, so a later
 * change of parent goes unnoticed.
 */
#include "game/ai/framework/AbstractAIScript.h"

#include "engine/core/GameObject.h"

namespace game {

engine::GameObject* AbstractAIScript::ComponentsRoot() {
    if (!baseInitialized) {
        baseInitialized = true;
        if (engine::Transform* parent = transform()->parent())
            componentsRoot = parent->gameObject();
    }
    return componentsRoot.get();
}

}  // namespace game
