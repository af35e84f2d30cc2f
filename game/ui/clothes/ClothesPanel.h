// ClothesPanel: the clothes shop's screen panel. So far only the kind being edited, which the clothes shop
// camera reads; the shop's lists and buttons come with the shops.
#pragma once

#include "game/core/panels/AbstractPanel.h"
#include "game/ui/clothes/ClothesKind.h"

namespace game {

class ClothesPanel : public AbstractPanel {
public:
    ClothesKind EditedClothesKind = ClothesKind::Shirt;

    PanelType GetPanelType() const override { return PanelType::ClothesShop; }

    static void Describe(engine::TypeBuilder<ClothesPanel>& t);
};

}  // namespace game
