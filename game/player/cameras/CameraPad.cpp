#include "game/player/cameras/CameraPad.h"

#include "engine/core/Find.h"
#include "engine/touch/TouchInput.h"

namespace game {

engine::TouchPad* FindCameraPad() {
    static const std::string name = "CameraPad";
    if (auto* pad = engine::TouchInput::GetControl<engine::TouchPad>(name))
        return pad;
    for (engine::TouchPad* pad : engine::FindObjectsOfType<engine::TouchPad>(true))
        if (pad->name() == name)
            return pad;
    return nullptr;
}

}  // namespace game
