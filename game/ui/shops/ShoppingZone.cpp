#include "game/ui/shops/ShoppingZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/services/Tags.h"

namespace game {

void ShoppingZone::OnTriggerStay(engine::Collider* other) {
    if (other && other->CompareTag(Tags::Player))
        playerTrigger.MarkTrigger(other);
}

}  // namespace game
