/*
 * Ties the board's direction blend and animation states to one animator. SetAnimator rebuilds them
 * all together, since each is built with the animator it drives; the constructor's null call fills
 * the optionals before any accessor dereferences them.
 */
#include "game/vehicles/skateboard/SkateboardAnimatorHandler.h"

#include "engine/core/GameObject.h"

namespace game {

void SkateboardAnimatorHandler::Awake() {
    SetAnimator(GetComponentInChildren<engine::Animator>(true));
}

void SkateboardAnimatorHandler::SetAnimator(engine::Animator* value) {
    animator = value;
    direction.emplace(engine::Animator::StringToHash("Direction"), DirectionBlendSpeed, value);
    grounded.emplace("Base Layer.Grounded", value, 0);
    getOn.emplace("Base Layer.GetOn", value, 0);
    jump.emplace("Base Layer.Jump", value, 0);
    fall.emplace("Base Layer.Fall", value, 0);
    land.emplace("Base Layer.Land", value, 0);
}

}  // namespace game
