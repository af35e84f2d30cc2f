// MainMenu: keeps the screen on while the menu shows.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class MainMenu : public engine::MonoBehaviour {
public:
    void Start() override;
};

}  // namespace game
