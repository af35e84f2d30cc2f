// MouseLock2: hides the mouse cursor every frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

namespace game {

class MouseLock2 : public engine::MonoBehaviour {
public:
    void Update() override { engine::Cursor::SetVisible(false); }
};

}  // namespace game
