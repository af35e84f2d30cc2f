// ClothesShoppingZone: the trigger zone in front of the clothes shop. So far only whether the player stands
// in its trigger (a collider tagged "Player" stayed inside during the last physics step); the rest comes with
// the clothes shop.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/TriggerMonitor.h"

namespace game {

class ClothesShoppingZone : public engine::MonoBehaviour {
public:
    void FixedUpdate() override { playerTrigger.FixedUpdate(); }
    void OnTriggerStay(engine::Collider* other) override;

    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }

    static void Describe(engine::TypeBuilder<ClothesShoppingZone>& t) { (void)t; }

    // Runtime state
    TriggerMonitor playerTrigger;
};

}  // namespace game
