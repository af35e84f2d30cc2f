// AirplaneShoppingZone: the hangar's counter in the world. Used with the Interact button it opens the
// hangar's screen over the HUD (the game goes on) and, when that screen closes, shows the panel that was
// shown before; a marker stands over it while the player is within 100 m.
#pragma once

#include "engine/core/Object.h"
#include "game/gameplay/interaction/InteractiveObject.h"

namespace game {

class AirplaneSelectionPanel;
class EffectsManager;
class GameplayEffect;
class PanelsManager;
class Pauser;
class PlayerModel;

class AirplaneShoppingZone : public InteractiveObject {
public:
    engine::Ref<GameplayEffect> effectPrefab;
    float effectDistance = 100.0f;

    void Awake() override { Initialize(); }
    void OnDestroy() override;

    AirplaneSelectionPanel* Dialog() const { return dialog.get(); }
    GameplayEffect* Effect() const { return effect.get(); }

    static void Describe(engine::TypeBuilder<AirplaneShoppingZone>& t);

protected:
    void OnInitialized() override;
    void OnInteract() override;
    void OnUpdate() override;

private:
    void OnDialogClose();
    void HideEffect();

    // Runtime state
    engine::Ref<Pauser> pauser;
    PlayerModel* player = nullptr;
    engine::Ref<GameplayEffect> effect;
    engine::Ref<EffectsManager> effectsManager;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<AirplaneSelectionPanel> dialog;
};

}  // namespace game
