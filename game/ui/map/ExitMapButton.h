// ExitMapButton: leaves the big map for the panel that was shown before it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

class PanelsManager;

class ExitMapButton : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ExitMapButton>& t) { (void)t; }

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
