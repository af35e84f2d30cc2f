// ClothesPanel: the clothes shop's screen panel. It holds the kind being edited (the arrows, the wear
// button and the shop camera act on it; leaving a kind reverts its unworn preview) and shows the kind's
// name, the wear button for the shown item or the label saying it is worn. It follows the wardrobe's
// every change.
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/panels/AbstractPanel.h"
#include "game/ui/clothes/ClothesKind.h"

namespace engine {
class Text;
}

namespace game {

class ClothesManager;
class WearClothesButton;

class ClothesPanel : public AbstractPanel {
public:
    engine::Ref<engine::Text> clothesKindLabel;
    engine::Ref<engine::GameObject> wearedLabel;
    ClothesKind defaultClothesKind = ClothesKind::Shirt;
    engine::Ref<WearClothesButton> wearClothesButton;
    // The wardrobe; the scene's (the player's) when not set.
    engine::Ref<ClothesManager> clothesManager;

    PanelType GetPanelType() const override { return PanelType::ClothesShop; }
    void Awake() override;
    void OnDestroy() override;

    ClothesKind EditedClothesKind() const { return editedClothesKind; }
    void SetEditedClothesKind(ClothesKind kind);
    void UpdatePanel();
    void setClothesKindText(int Textid);

    ClothesManager* Wardrobe();

    static void Describe(engine::TypeBuilder<ClothesPanel>& t);

private:
    // Runtime state
    ClothesKind editedClothesKind = ClothesKind::Unsorted;
    engine::Ref<ClothesManager> subscribed;
};

}  // namespace game
