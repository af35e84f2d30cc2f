// MenuCameraAdjust: switches the orbit camera off in scenes that do not use it (the menu).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MenuCameraAdjust : public engine::MonoBehaviour {
public:
    void Awake() override;
};

}  // namespace game
