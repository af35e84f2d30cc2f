// PickupSpot: a place in the city where a pick-up lies from the start of the scene: money, a heal box,
// armor, a gun's ammunition (which gives the gun itself when it is not owned yet) or a crate of throwables.
// When the spot is created it has the scene's factory of its kind make the pick-up and keeps it as its child,
// so that a culling component after it on the same object hides and shows it; a placed pick-up stays until
// somebody collects it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/weapons/GunType.h"

namespace game {

enum class PickupKind { Money = 0, HealBox = 1, Armor = 2, GunLoad = 3 };
engine::EnumNames<PickupKind> DescribeEnum(PickupKind);

class PickupSpot : public engine::MonoBehaviour {
public:
    PickupKind kind = PickupKind::Money;
    int value = 100;                    // money
    GunType gunType = GunType::Pistol;  // ammunition

    void Awake() override;

    // The pick-up made for the spot; nothing once it was collected (or when the factory was missing).
    engine::GameObject* Pickup() const { return pickup.get(); }

    static void Describe(engine::TypeBuilder<PickupSpot>& t);

private:
    engine::GameObject* Make();

    // Runtime state
    engine::Ref<engine::GameObject> pickup;
};

}  // namespace game
