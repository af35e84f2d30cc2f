// RateorMoreGameButton: opens a store page, this game's own (the link followed by the application's
// identifier) when rateOn is set, otherwise the link itself (the maker's page).
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class RateorMoreGameButton : public engine::MonoBehaviour {
public:
    std::string googlePlay = "https://store.example/apps/details?id=";
    bool rateOn = true;

    void OnClick();

    static void Describe(engine::TypeBuilder<RateorMoreGameButton>& t);
};

}  // namespace game
