/*
 * Parses the key name anew each frame, so a changed `button` takes effect at once and a name that
 * is no key does nothing.
 */
#include "game/core/world/EffectButtonLoop.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace game {

void EffectButtonLoop::Update() {
    if (button.empty() || !myToggle)
        return;
    const std::optional<engine::KeyCode> key = engine::ParseKeyCode(button);
    if (key && engine::Input::GetKeyDown(*key))
        myToggle->SetIsOn(!myToggle->isOn());
}

}  // namespace game
