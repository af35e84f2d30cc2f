/*
 * Turns clicks in the clothes shop into calls on the panel and the wardrobe. The kind being edited
 * lives in ClothesPanel and is the state the buttons share: the shop button sets it to the panel's
 * default, the kind buttons replace it, the arrows pass it to the wardrobe and the exit resets it.
 * Awake fills the references the click handlers use, so it has to run before the first click.
 */
#include "game/ui/clothes/ClothesShopButtons.h"

#include "engine/data/Field.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/startup/AdsManager.h"
#include "game/player/cameras/CameraManager.h"
#include "game/player/motor/PlayerController.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/shops/LeaveShop.h"

namespace game {

namespace {

// The panel the button sits on, else the scene's.
ClothesPanel* FindPanel(const engine::Component& button) {
    // A panel among the button's parents wins, so the button acts on the panel it belongs to even
    // if the service locator would give another.
    if (auto* panel = button.GetComponentInParent<ClothesPanel>(true))
        return panel;
    return ServiceLocator::Get<ClothesPanel>();
}

}  // namespace

void MoveClothesButton::Describe(engine::TypeBuilder<MoveClothesButton>& t) {
    engine::Field(t, "direction", &MoveClothesButton::direction);
    engine::Field(t, "clothesManager", &MoveClothesButton::clothesManager);
    t.Method("OnClick", &MoveClothesButton::OnClick);
}

void MoveClothesButton::Awake() {
    clothesPanel = FindPanel(*this);
}

void MoveClothesButton::OnClick() {
    // The panel is needed even when the button has its own wardrobe, because the edited kind comes
    // from it.
    if (!clothesPanel)
        return;
    ClothesManager* wardrobe = clothesManager ? clothesManager.get() : clothesPanel->Wardrobe();
    if (!wardrobe)
        return;
    // Any direction other than Right moves left.
    if (direction == MoveClothesButtonDirection::Right)
        wardrobe->MoveRight(clothesPanel->EditedClothesKind());
    else
        wardrobe->MoveLeft(clothesPanel->EditedClothesKind());
}

void SwitchEditedClothesKindButton::Describe(engine::TypeBuilder<SwitchEditedClothesKindButton>& t) {
    engine::Field(t, "clothesKind", &SwitchEditedClothesKindButton::clothesKind);
    t.Method("OnClick", &SwitchEditedClothesKindButton::OnClick);
}

void SwitchEditedClothesKindButton::Awake() {
    clothesPanel = FindPanel(*this);
}

void SwitchEditedClothesKindButton::OnClick() {
    if (clothesPanel)
        clothesPanel->SetEditedClothesKind(clothesKind);
}

void ClothesShopButton::Describe(engine::TypeBuilder<ClothesShopButton>& t) {
    engine::Field(t, "clothesPanel", &ClothesShopButton::clothesPanel);
    engine::Field(t, "_buttonMain", &ClothesShopButton::_buttonMain);
    engine::Field(t, "_popupClothes", &ClothesShopButton::_popupClothes);
    t.Method("OnClick", &ClothesShopButton::OnClick);
}

void ClothesShopButton::Awake() {
    cameraManager = ServiceLocator::Get<CameraManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    // A panel set in the data is kept; the lookup only fills an empty reference.
    if (!clothesPanel)
        clothesPanel = ServiceLocator::Get<ClothesPanel>();
}

void ClothesShopButton::OnClick() {
    // The kind is set before the panel is shown, so the panel appears with its default kind
    // already chosen.
    if (clothesPanel)
        clothesPanel->SetEditedClothesKind(clothesPanel->defaultClothesKind);
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::ClothesShop);
    // This switch is undone by the exit button, for the objects put in its own _listUI and
    // _popupMainMenu.
    if (_buttonMain)
        _buttonMain->SetActive(false);
    if (_popupClothes)
        _popupClothes->SetActive(true);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(false);
}

void ExitClothesShoppingButton::Describe(engine::TypeBuilder<ExitClothesShoppingButton>& t) {
    engine::Field(t, "exitPanel", &ExitClothesShoppingButton::exitPanel);
    engine::Field(t, "_listUI", &ExitClothesShoppingButton::_listUI);
    engine::Field(t, "_popupMainMenu", &ExitClothesShoppingButton::_popupMainMenu);
    t.Method("OnClick", &ExitClothesShoppingButton::OnClick);
}

void ExitClothesShoppingButton::Awake() {
    cameraManager = ServiceLocator::Get<CameraManager>();
    panelsManager = ServiceLocator::Get<PanelsManager>();
    clothesPanel = FindPanel(*this);
}

void ExitClothesShoppingButton::OnClick() {
    LeaveShopFor(exitPanel, cameraManager, panelsManager);
    // Unsorted is the value a new ClothesPanel starts with, so the next visit begins with no kind
    // left over from this one.
    if (clothesPanel)
        clothesPanel->SetEditedClothesKind(ClothesKind::Unsorted);
    // The player made after the HUD is found now.
    if (exitPanel == PanelType::Game)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            if (auto* controller = player->GetComponent<PlayerController>())
                controller->controlled = true;
    // Empty entries in the list are skipped.
    for (const auto& o : _listUI)
        if (o)
            o->SetActive(true);
    if (_popupMainMenu)
        _popupMainMenu->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->LoadFullAds();
        ads->ShowBanner();
    }
}

}  // namespace game
