// ShowMapButton: opens the big map when pressed, or when the map key goes down (nothing while it is open).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

class PanelsManager;

class ShowMapButton : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void ShowBigMap();

    static void Describe(engine::TypeBuilder<ShowMapButton>& t);

private:
    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
};

}  // namespace game
