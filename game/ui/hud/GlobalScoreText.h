// GlobalScoreText: the money display. It shows the player's cash ("N0": group separators, no decimals)
// when enabled and again on each save of the player save (no polling). Its plus button opens the money
// popup over a stopped game (time scale 0); closing it restarts time unless the pause popup is shown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace game {

class AbstractSaveEntity;
class PlayerSaveEntity;
class SaveEntities;

class GlobalScoreText : public engine::MonoBehaviour {
public:
    // The text; the one on this object when not set.
    engine::Ref<engine::Text> _value;
    engine::Ref<engine::GameObject> _popupShop;
    engine::Ref<engine::GameObject> _popupPause;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClickPlus();
    void CloseShop();
    void Refresh();

    static void Describe(engine::TypeBuilder<GlobalScoreText>& t);

private:
    void OnPlayerSaved(AbstractSaveEntity* entity);
    PlayerSaveEntity* PlayerSave() const;

    // Runtime state: the save service, which owns the player save.
    engine::Ref<SaveEntities> saveEntities;
};

}  // namespace game
