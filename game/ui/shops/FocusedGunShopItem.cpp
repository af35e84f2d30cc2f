/*
 * Each frame chooses a target and steps toward it from the current position, so a change of focus
 * midway turns the article back without a jump.
 */
#include "game/ui/shops/FocusedGunShopItem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

void FocusedGunShopItem::Describe(engine::TypeBuilder<FocusedGunShopItem>& t) {
    engine::Field(t, "focusOffset", &FocusedGunShopItem::focusOffset);
    engine::Field(t, "speed", &FocusedGunShopItem::speed);
}

void FocusedGunShopItem::Awake() {
    item = GetComponent<AbstractShopItem>();
    // Taken once in world space: if the stand moved later, the article would still return to the
    // old place.
    initialPosition = transform()->position();
}

void FocusedGunShopItem::Update() {
    engine::Vector3 target = initialPosition;
    if (item && item->Focused()) {
        const engine::Transform* parent = transform()->parent();
        target -= parent ? parent->TransformDirection(focusOffset) : focusOffset;
    }
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), target, speed * engine::Time::deltaTime()));
}

}  // namespace game
