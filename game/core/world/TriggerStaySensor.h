// TriggerStaySensor: forwards its trigger-stay callback (every physics step, for every collider that stays
// in it) as an event.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"

namespace game {

class TriggerStaySensor : public engine::MonoBehaviour {
public:
    Event<engine::Collider*> _OnTriggerStay;

    void OnTriggerStay(engine::Collider* other) override {
        if (_OnTriggerStay.HasSubscribers())
            _OnTriggerStay.Raise(other);
    }
};

}  // namespace game
