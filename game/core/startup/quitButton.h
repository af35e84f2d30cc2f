// quitButton: a menu button that quits the application.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class quitButton : public engine::MonoBehaviour {
public:
    void quit();

    static void Describe(engine::TypeBuilder<quitButton>& t);
};

}  // namespace game
