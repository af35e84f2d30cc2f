// GarageControlZone: the trigger zone at a garage entrance. So far only whether the player stands in its
// trigger (a collider tagged "Player" stayed inside during the last physics step); the rest comes with the
// garages.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/TriggerMonitor.h"

namespace game {

class GarageControlZone : public engine::MonoBehaviour {
public:
    void FixedUpdate() override { playerTrigger.FixedUpdate(); }
    void OnTriggerStay(engine::Collider* other) override;

    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }

    static void Describe(engine::TypeBuilder<GarageControlZone>& t) { (void)t; }

    // Runtime state
    TriggerMonitor playerTrigger;
};

}  // namespace game
