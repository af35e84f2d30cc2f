// WearClothesButton: buys the shown item when it is not owned (text 105 and its price) and wears it (text
// 110 once owned); a failed purchase leaves it unworn.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace game {

class ClothesItem;
class ClothesPanel;

class WearClothesButton : public engine::MonoBehaviour {
public:
    // The text; the one among the children when not set.
    engine::Ref<engine::Text> label;
    // The shop's panel; the scene's when not set.
    engine::Ref<ClothesPanel> clothesPanel;

    void Awake() override;
    void SetItem(ClothesItem* clothesItem);
    void OnClick();

    ClothesItem* item() const { return clothesItem.get(); }

    static void Describe(engine::TypeBuilder<WearClothesButton>& t);

private:
    // Runtime state
    engine::Ref<ClothesItem> clothesItem;
};

}  // namespace game
