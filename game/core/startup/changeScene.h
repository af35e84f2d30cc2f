// changeScene: a menu button that loads the scene named in the editor.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class changeScene : public engine::MonoBehaviour {
public:
    std::string sceneName;

    void button();

    static void Describe(engine::TypeBuilder<changeScene>& t);
};

}  // namespace game
