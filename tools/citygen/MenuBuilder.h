// MenuBuilder: the objects of the menu scene "Menu": the camera rig (its orbit camera off, as in every
// scene that does not follow a player) and a light, the stage with the player's characters ready to be
// chosen and the dress stand the selector's camera looks from, the menu services (the scene loader, the
// panel switcher, the saves and the character switch), and the canvas: the main buttons (play, the
// characters, quit), the character selector (previous and next character, two colours, select and back),
// the more-games icons with their update popup, the loading screen and the intro; the shops (guns on the
// stage, clothes on the menu character, dogs) opened from the shops popup, the money line, the options,
// and the exit panel that Escape opens.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace citygen {

class CharacterBuilder;

class MenuBuilder {
public:
    explicit MenuBuilder(const CharacterBuilder& characters) : characters_(characters) {}

    // The scene's root objects in file order.
    std::vector<engine::GameObject*> Build();
    // The objects of the scene that are copies of templates (the characters), with their templates' names.
    const std::vector<std::pair<engine::GameObject*, std::string>>& Instances() const { return instances_; }

private:
    engine::GameObject* MakeStage();
    engine::GameObject* MakeCanvas();
    void MakeMainButtons(engine::GameObject* canvas);
    void MakeCharacterSelector(engine::GameObject* canvas);
    void MakeMoreGames(engine::GameObject* canvas);
    void MakeOptions(engine::GameObject* canvas);
    void MakeTurnArea(engine::GameObject* canvas);
    void MakeDogShop(engine::GameObject* canvas, engine::GameObject* camera);
    void MakeShops(engine::GameObject* canvas);
    void MakeExitPanel(engine::GameObject* canvas);
    engine::GameObject* MakeMusic();

    const CharacterBuilder& characters_;
    std::vector<std::pair<engine::GameObject*, std::string>> instances_;
    std::vector<engine::GameObject*> shownCharacters_;
    engine::GameObject* menu_ = nullptr;
    engine::GameObject* camera_ = nullptr;
    engine::GameObject* stageCharacters_ = nullptr;
    engine::GameObject* stageObject_ = nullptr;
    engine::GameObject* dressStand_ = nullptr;
};

}  // namespace citygen
