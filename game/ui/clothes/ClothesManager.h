// ClothesManager: the wardrobe on a character model (also a scene service). It groups the model's
// wearable items by kind, shows one item of each kind (or none for the optional kinds), keeps the bought
// and worn items in the player save, and offers the clothes shop browsing, buying, wearing and reverting,
// and the menu a free gift. Browsing only previews; wearing is what is saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/services/Event.h"
#include "game/ui/clothes/ClothesKind.h"

namespace game {

class AbstractShopItemView;
class ClothesItem;
class PlayerSaveEntity;
class ShopSounds;

class ClothesManager : public engine::MonoBehaviour {
public:
    // The preference set once the item "Skin4" is owned.
    static constexpr const char* CheckBuyQuarnBlueKey = "CheckBuyQuarnBlue";

    // Raised after every change of the shown, bought or worn items.
    Event<> OnAction;
    // The body whose material a shown item's material replaces.
    engine::Ref<engine::SkinnedMeshRenderer> skinRenderer;
    // Kinds that may show no item.
    std::vector<ClothesKind> optionableClothesKinds{ClothesKind::Hat, ClothesKind::Glasses,
                                                    ClothesKind::Mask};
    engine::Ref<AbstractShopItemView> abstractShopItemView;

    void Awake() override;
    void Start() override;

    ClothesItem* GetActiveItem(ClothesKind kind);
    ClothesItem* GetWearedItem(ClothesKind kind);
    void MoveRight(ClothesKind kind);
    void MoveLeft(ClothesKind kind);
    void TryBuyCurrentItem(ClothesKind kind);
    void TryWearCurrentItem(ClothesKind kind);
    // Shows exactly the worn item of the kind.
    void RevertItem(ClothesKind kind);
    // Gives an item for free; the items read it when the scene is next made.
    void GetFreeSkin(const std::string& id);

    static void Describe(engine::TypeBuilder<ClothesManager>& t);

    // Runtime state
    PlayerSaveEntity* playerSave = nullptr;
    engine::Ref<ShopSounds> shopSounds;
    std::map<ClothesKind, std::vector<engine::Ref<ClothesItem>>> clothes;

private:
    // The kind's items, or none with the error logged.
    std::vector<engine::Ref<ClothesItem>>* Items(ClothesKind kind);
    bool IsOptional(ClothesKind kind) const;
    void Show(ClothesItem* item, bool shown);
    void PlaySlide();
    void SaveAndMarkGift(const std::string& tid);

    // Which items were active as the model was made, for the kinds' defaults.
    std::map<const ClothesItem*, bool> activeAtCreation_;
};

}  // namespace game
