/*
 * Animates a shop article by its focus, with running as the state: true while it spins, false
 * while it returns or rests. Awake stores the pose to return to, so it must run before anything
 * turns the object.
 */
#include "game/ui/carousel/FocusedShopItemAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/ui/shops/AbstractShopItem.h"

namespace game {

void FocusedShopItemAnimation::Describe(engine::TypeBuilder<FocusedShopItemAnimation>& t) {
    engine::Field(t, "rotationSpeed", &FocusedShopItemAnimation::rotationSpeed);
    engine::Field(t, "unfocusedRotationSpeed", &FocusedShopItemAnimation::unfocusedRotationSpeed);
}

void FocusedShopItemAnimation::Awake() {
    item = gameObject()->GetComponent<AbstractShopItem>();
    initialRotation = transform()->localRotation();
}

void FocusedShopItemAnimation::Update() {
    const bool focused = item && item->Focused();
    const float dt = engine::Time::deltaTime();
    // A change of focus only flips the state in its frame; turning in the new manner begins with
    // the next one.
    if (running) {
        if (focused)
            transform()->Rotate(engine::Vector3::up, rotationSpeed * dt, engine::Space::Self);
        else
            running = false;
        return;
    }
    if (focused) {
        running = true;
        return;
    }
    // The step never overshoots: at 100 degrees per second and a 0.02 s frame it is 2 degrees, or
    // whatever smaller angle is left.
    const engine::Quaternion current = transform()->localRotation();
    if (current != initialRotation)
        transform()->SetLocalRotation(
            engine::Quaternion::RotateTowards(current, initialRotation, unfocusedRotationSpeed * dt));
}

}  // namespace game
