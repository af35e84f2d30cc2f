/*
 * Creates one pick-up when the spot awakes, using the factory that matches its kind, and places it
 * exactly on the spot as its child. Make chooses the factory and returns null if that service is
 * missing or creates nothing, in which case the spot stays empty. The value field matters only for
 * money and gunType only for gun loads.
 */
#include "game/gameplay/pickups/PickupSpot.h"

#include "engine/data/Field.h"
#include "game/core/collectables/CollectableArmorFactory.h"
#include "game/core/collectables/CollectableItem.h"
#include "game/core/collectables/CollectableMoney.h"
#include "game/core/collectables/CollectableMoneyFactory.h"
#include "game/core/collectables/HealBoxFactory.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/weapons/CollectableGunLoadFactory.h"

namespace game {

// Pairs each kind with its text form. A new kind needs an entry here and a case in Make.
engine::EnumNames<PickupKind> DescribeEnum(PickupKind) {
    return {{PickupKind::Money, "Money"},
            {PickupKind::HealBox, "HealBox"},
            {PickupKind::Armor, "Armor"},
            {PickupKind::GunLoad, "GunLoad"}};
}

void PickupSpot::Describe(engine::TypeBuilder<PickupSpot>& t) {
    engine::Field(t, "kind", &PickupSpot::kind);
    engine::Field(t, "value", &PickupSpot::value);
    engine::Field(t, "gunType", &PickupSpot::gunType);
}

void PickupSpot::Awake() {
    engine::GameObject* made = Make();
    if (!made)
        return;
    // The pick-up becomes a child first, so that the zero position and identity rotation set next
    // are relative to the spot.
    made->transform()->SetParent(transform(), false);
    made->transform()->SetLocalPosition(engine::Vector3::zero);
    made->transform()->SetLocalRotation(engine::Quaternion::identity);
    // Drops of the dead go after a while; what the city places stays.
    if (auto* item = made->GetComponent<CollectableItem>())
        item->autoDestroyTime = 0.0f;
    pickup = made;
}

engine::GameObject* PickupSpot::Make() {
    switch (kind) {
        case PickupKind::Money:
            if (auto* factory = ServiceLocator::Get<CollectableMoneyFactory>()) {
                // This factory returns the money component rather than its game object, so the
                // result is tested before the object is taken from it.
                CollectableMoney* money = factory->Create(value);
                return money ? money->gameObject() : nullptr;
            }
            return nullptr;
        case PickupKind::HealBox:
            if (auto* factory = ServiceLocator::Get<HealBoxFactory>())
                return factory->Create();
            return nullptr;
        case PickupKind::Armor:
            if (auto* factory = ServiceLocator::Get<CollectableArmorFactory>())
                return factory->Create();
            return nullptr;
        case PickupKind::GunLoad:
            if (auto* factory = ServiceLocator::Get<CollectableGunLoadFactory>())
                return factory->Create(gunType);
            return nullptr;
    }
    // Reached only if kind holds a value outside the four cases.
    return nullptr;
}

}  // namespace game
