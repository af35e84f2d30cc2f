/*
 * Turns the player's contact with a trigger into a shopping visit. OnTriggerStay records the
 * contact in playerTrigger and registers this zone with the on-foot panel and its stand with the
 * shop camera; Update starts the visit when the player is inside and the shopping input goes down.
 * The services are looked up in Awake and each is tested before use, so an absent one skips only
 * its own step.
 */
#include "game/ui/shops/ClothesShoppingZone.h"

#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/input/InputUtils.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/startup/AdsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/cameras/ClothesShopCamera.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/DressStand.h"
#include "game/ui/hud/GamePanel.h"

namespace game {

void ClothesShoppingZone::Describe(engine::TypeBuilder<ClothesShoppingZone>& t) {
    engine::Field(t, "clothesPanel", &ClothesShoppingZone::clothesPanel);
    engine::Field(t, "dressStand", &ClothesShoppingZone::dressStand);
    engine::Field(t, "_listUI", &ClothesShoppingZone::_listUI);
}

void ClothesShoppingZone::Awake() {
    if (!clothesPanel)
        clothesPanel = ServiceLocator::Get<ClothesPanel>();
    cameraManager = ServiceLocator::Get<CameraManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    gamePanel = ServiceLocator::Get<GamePanel>();
    clothesShopCamera = ServiceLocator::Get<ClothesShopCamera>();
}

void ClothesShoppingZone::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag(Tags::Player))
        return;
    if (gamePanel)
        gamePanel->clothesShoppingZone = this;
    playerTrigger.MarkTrigger(other);
    // The camera is shared, so the zone the player stands in points it at its own stand before
    // Update can start a visit.
    if (clothesShopCamera && clothesShopCamera->dressStand.get() != dressStand.get())
        clothesShopCamera->dressStand = dressStand;
}

void ClothesShoppingZone::Update() {
    if (!IsPlayerIn() || !InputUtils::StartShopping.IsDown())
        return;
    if (clothesPanel)
        clothesPanel->SetEditedClothesKind(clothesPanel->defaultClothesKind);
    if (cameraManager)
        cameraManager->SetClothesShopCamera();
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::ClothesShop);
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false)) {
        // Position and rotation both come from the stand, so the character also faces its way.
        // Without a stand the player stays in place but still loses control.
        if (dressStand)
            player->transform()->SetPositionAndRotation(dressStand->transform()->position(),
                                                        dressStand->transform()->rotation());
        if (auto* modes = player->GetComponent<CharacterModesHandler>())
            modes->TryStopAll();
        // This class only takes control away and hides _listUI; neither is undone here when the
        // visit ends.
        if (auto* controller = player->GetComponent<PlayerController>())
            controller->controlled = false;
    }
    for (const auto& o : _listUI)
        if (o)
            o->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance())
        ads->HideBanner();
}

}  // namespace game
