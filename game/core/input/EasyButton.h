// EasyButton: a touch button whose Pressed reads true for at most maxPressedDuration after the finger went
// down, even while it stays; RealPressed follows the finger.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class EasyButton : public engine::MonoBehaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    float maxPressedDuration = 0.2f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    bool Pressed() const { return pressed && pressedTimer.InProgress(); }
    bool RealPressed() const { return pressed; }

    static void Describe(engine::TypeBuilder<EasyButton>& t);

private:
    // Runtime state
    bool pressed = false;
    DurationTimer pressedTimer{false};
};

}  // namespace game
