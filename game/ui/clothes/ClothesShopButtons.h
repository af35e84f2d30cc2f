// The clothes shop's buttons: the arrows that browse the edited kind, the kind buttons, the menu's button
// that opens the shop on the menu character, and the exit that reverts unworn previews and gives the
// control back.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/EnumCodec.h"
#include "game/core/panels/PanelType.h"
#include "game/ui/clothes/ClothesKind.h"

namespace game {

class CameraManager;
class ClothesManager;
class ClothesPanel;
class PanelsManager;
class PlayerController;

enum class MoveClothesButtonDirection { Left = 0, Right = 1 };

inline engine::EnumNames<MoveClothesButtonDirection> DescribeEnum(MoveClothesButtonDirection) {
    return {{MoveClothesButtonDirection::Left, "Left"}, {MoveClothesButtonDirection::Right, "Right"}};
}

class MoveClothesButton : public engine::MonoBehaviour {
public:
    MoveClothesButtonDirection direction = MoveClothesButtonDirection::Right;
    // The wardrobe; the panel's when not set.
    engine::Ref<ClothesManager> clothesManager;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<MoveClothesButton>& t);

private:
    engine::Ref<ClothesPanel> clothesPanel;
};

class SwitchEditedClothesKindButton : public engine::MonoBehaviour {
public:
    ClothesKind clothesKind = ClothesKind::Shirt;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<SwitchEditedClothesKindButton>& t);

private:
    engine::Ref<ClothesPanel> clothesPanel;
};

class ClothesShopButton : public engine::MonoBehaviour {
public:
    engine::Ref<ClothesPanel> clothesPanel;
    engine::Ref<engine::GameObject> _buttonMain;
    engine::Ref<engine::GameObject> _popupClothes;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<ClothesShopButton>& t);

private:
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
};

class ExitClothesShoppingButton : public engine::MonoBehaviour {
public:
    PanelType exitPanel = PanelType::Game;
    // Shown again on leaving.
    std::vector<engine::Ref<engine::GameObject>> _listUI;
    engine::Ref<engine::GameObject> _popupMainMenu;

    void Awake() override;
    void OnClick();

    static void Describe(engine::TypeBuilder<ExitClothesShoppingButton>& t);

private:
    engine::Ref<CameraManager> cameraManager;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<ClothesPanel> clothesPanel;
};

}  // namespace game
