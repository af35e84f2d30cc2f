// TriggerMonitor: latches an overlap reported by trigger-stay callbacks across physics steps. The owner
// calls FixedUpdate in its physics-step callback (before the simulation) and MarkTrigger from its stay
// callback (after it): the latch holds from the first mark until the physics-step call that follows a
// whole step without a mark. A latched component that is destroyed reads as not triggered at once.
#pragma once

#include "engine/core/Component.h"

namespace game {

class TriggerMonitor {
public:
    void MarkTrigger(engine::Component* component) {
        trigger = component;
        markedTrigger = component;
    }
    void FixedUpdate() {
        if (!markedTrigger)
            trigger = nullptr;
        markedTrigger = nullptr;
    }
    void MarkTriggerExit() {
        trigger = nullptr;
        markedTrigger = nullptr;
    }
    bool IsTriggered() const { return static_cast<bool>(trigger); }
    engine::Component* GetTrigger() const { return trigger.get(); }
    engine::Component* GetMarketTrigger() const { return markedTrigger.get(); }

private:
    engine::Ref<engine::Component> trigger;
    engine::Ref<engine::Component> markedTrigger;
};

}  // namespace game
