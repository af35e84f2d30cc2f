// LoadExamples: a menu button's call that loads the scene of the given name.
#pragma once

#include <string>
#include "engine/core/Behaviour.h"
#include "engine/scene/SceneManager.h"

namespace game {

class LoadExamples : public engine::MonoBehaviour {
public:
    void LoadExample(const std::string& level) { engine::SceneManager::LoadScene(level); }
};

}  // namespace game
