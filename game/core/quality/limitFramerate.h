// Caps the frame rate at 45 frames per second from the scene's first frame.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class limitFramerate : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
