// PlayerSwitch: the character selector of the main menu. It keeps ready-made characters, shows one at a
// time with the player's input off, points the player facade at it and stores the chosen character and
// colour in the player save.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class PlayerModel;
class PlayerSaveEntity;

class PlayerSwitch : public engine::MonoBehaviour {
public:
    // In selector order; the same characters as the game scene's templates.
    std::vector<engine::Ref<engine::GameObject>> players;

    void Awake() override;

    void Activate(int index);
    void MoveRight();
    void MoveLeft();
    // The saved colour on the saved character, colour 0 on the others.
    void PrepareColor();
    void SaveCurrent();
    // Back to the saved character and colour; nothing is written.
    void Revert();

    int CurrentIndex() const { return currentIndex; }

    static void Describe(engine::TypeBuilder<PlayerSwitch>& t);

private:
    void SetColor(int colorIndex);

    // Runtime state
    PlayerModel* playerModel = nullptr;
    PlayerSaveEntity* playerSave = nullptr;
    int currentIndex = 0;
};

}  // namespace game
