// The scene's reference to the edition configuration asset.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/settings/GameConfigScriptableObject.h"

namespace game {

class ConfigContainer : public engine::MonoBehaviour {
public:
    engine::Ref<GameConfigScriptableObject> gameConfig;

    static void Describe(engine::TypeBuilder<ConfigContainer>& t);
};

}  // namespace game
