// PlayerColorButton: paints the shown character with one colour (saved only when the choice is confirmed).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PlayerModel;

class PlayerColorButton : public engine::MonoBehaviour {
public:
    int colorIndex = 0;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<PlayerColorButton>& t);

private:
    // Runtime state
    PlayerModel* player = nullptr;
};

}  // namespace game
