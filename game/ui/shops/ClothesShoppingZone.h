// ClothesShoppingZone: the trigger zone in front of the clothes shop. While the player stands in it the
// on-foot panel shows the shopping button; pressing it puts the character on the dress stand without
// control, switches to the clothes shop camera and shows the clothes panel on its default kind.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/TriggerMonitor.h"

namespace game {

class CameraManager;
class ClothesPanel;
class ClothesShopCamera;
class DressStand;
class GamePanel;
class PanelsManager;

class ClothesShoppingZone : public engine::MonoBehaviour {
public:
    // The shop's panel; the scene's when not set.
    engine::Ref<ClothesPanel> clothesPanel;
    engine::Ref<DressStand> dressStand;
    // Hidden while shopping.
    std::vector<engine::Ref<engine::GameObject>> _listUI;

    void Awake() override;
    void FixedUpdate() override { playerTrigger.FixedUpdate(); }
    void OnTriggerStay(engine::Collider* other) override;
    void Update() override;

    bool IsPlayerIn() const { return playerTrigger.IsTriggered(); }

    static void Describe(engine::TypeBuilder<ClothesShoppingZone>& t);

    // Runtime state
    TriggerMonitor playerTrigger;

private:
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<GamePanel> gamePanel;
    engine::Ref<ClothesShopCamera> clothesShopCamera;
};

}  // namespace game
