/*
 * Shows one of several player objects already in the scene and keeps the player facade pointed at
 * it. MoveLeft, MoveRight and Revert go through Activate, which changes the current index and the
 * facade, and set the colour afterwards through the facade's colour manager. The save is read for
 * the starting choice and for colours, and written in SaveCurrent alone, so browsing changes
 * nothing stored.
 */
#include "game/player/character/PlayerSwitch.h"

#include "engine/data/Field.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/motor/PlayerController.h"

namespace game {

void PlayerSwitch::Describe(engine::TypeBuilder<PlayerSwitch>& t) {
    engine::Field(t, "players", &PlayerSwitch::players);
}

void PlayerSwitch::Awake() {
    playerModel = ServiceLocator::GetPlayerModel();
    auto* saves = ServiceLocator::Get<SaveEntities>();
    playerSave = saves ? saves->PlayerSave() : nullptr;
    // Revert reads the facade and the save, so both must be fetched first.
    Revert();
}

static int SavedIndex(const PlayerSaveEntity* save, int count) {
    const int index = save ? save->CharacterIndexWithin(count) : 0;
    // A negative index becomes 0; with no players at all Activate then rejects that 0.
    return index < 0 ? 0 : index;
}

void PlayerSwitch::Activate(int index) {
    if (index < 0 || index >= static_cast<int>(players.size()))
        return;
    // The others are switched off before the chosen one comes on, so two characters are not active
    // together.
    for (size_t i = 0; i < players.size(); ++i)
        if (static_cast<int>(i) != index && players[i])
            players[i]->SetActive(false);
    currentIndex = index;
    engine::GameObject* shown = players[static_cast<size_t>(index)].get();
    if (!shown)
        return;
    // Control is taken away before activation, so the character is never active here with its
    // controller still marked as controlled.
    if (auto* controller = shown->GetComponent<PlayerController>())
        controller->controlled = false;
    shown->SetActive(true);
    if (playerModel)
        playerModel->SetPlayer(shown);
}

void PlayerSwitch::MoveRight() {
    if (players.empty())
        return;
    // Wraps at the end: with 4 players, index 3 goes to 0. MoveLeft mirrors this, from 0 to 3.
    Activate(currentIndex + 1 >= static_cast<int>(players.size()) ? 0 : currentIndex + 1);
    PrepareColor();
}

void PlayerSwitch::MoveLeft() {
    if (players.empty())
        return;
    Activate(currentIndex - 1 < 0 ? static_cast<int>(players.size()) - 1 : currentIndex - 1);
    PrepareColor();
}

void PlayerSwitch::SetColor(int colorIndex) {
    PlayerColorManager* colors = playerModel ? playerModel->ColorManager() : nullptr;
    if (colors)
        colors->SetColorIndex(colorIndex);
}

void PlayerSwitch::PrepareColor() {
    // The saved colour belongs to the saved character; the others start at colour 0. With
    // character 2 saved in colour 3, moving to another character shows 0 and coming back shows 3,
    // so a colour tried but not saved is lost on the way.
    if (playerSave && currentIndex == playerSave->characterIndex)
        SetColor(playerSave->colorIndex);
    else
        SetColor(0);
}

void PlayerSwitch::SaveCurrent() {
    if (!playerSave)
        return;
    playerSave->characterIndex = currentIndex;
    PlayerColorManager* colors = playerModel ? playerModel->ColorManager() : nullptr;
    // Takes the colour from the manager, which holds what was last painted, or 0 for a character
    // without one.
    playerSave->colorIndex = colors ? colors->ColorIndex() : 0;
    playerSave->Save(true);
}

void PlayerSwitch::Revert() {
    // Activate has to come first, because it makes the facade return the saved character's colour
    // manager, whose material count bounds the saved colour.
    Activate(SavedIndex(playerSave, static_cast<int>(players.size())));
    PlayerColorManager* colors = playerModel ? playerModel->ColorManager() : nullptr;
    SetColor(playerSave && colors ? playerSave->ColorIndexWithin(static_cast<int>(colors->materials.size()))
                                  : 0);
}

}  // namespace game
