// PlayerControlDeactivator: a scene that holds it starts with the player's input ignored.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerControlDeactivator : public engine::MonoBehaviour {
public:
    void Awake() override;
};

}  // namespace game
