// SkateboardCamera: the camera behind a ridden skateboard. So far only the connection to the board that
// the camera manager makes; the camera's motion comes with the skateboard.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class SkateboardCamera : public engine::MonoBehaviour {
public:
    void ConnectSkateboard(engine::GameObject* skateboard) { board = skateboard; }
    engine::GameObject* Skateboard() const { return board.get(); }

private:
    // Runtime state
    engine::Ref<engine::GameObject> board;
};

}  // namespace game
