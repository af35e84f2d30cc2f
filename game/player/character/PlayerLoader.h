// PlayerLoader: checks at its first frame that the player object has its weapon inventory.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerLoader : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
