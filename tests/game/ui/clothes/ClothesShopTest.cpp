// The clothes shop's panel and buttons over a wardrobe: browsing a kind and leaving it (or the shop)
// reverts the preview, the wear button buys with the price it shows and wears at once, and a kind showing
// nothing keeps the last item's button.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/saves/SaveEntities.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"
#include "game/ui/clothes/ClothesPanel.h"
#include "game/ui/clothes/ClothesShopButtons.h"
#include "game/ui/clothes/WearClothesButton.h"
#include "game/ui/shops/ShopSounds.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::ClothesKind;

namespace uitest {

// Wires a panel, its wear button and the browsing buttons to a model with three shirts and one
// hat. White is free and active, so it starts as the worn shirt; the hat is inactive, so its kind
// starts with nothing shown.
class ClothesShopTest : public coretest::GameTest {
protected:
    ClothesShopTest() {
        // Preferences are reached through static calls and do not belong to the fixture, so they
        // are cleared before the save object is made.
        PlayerPrefs::DeleteAll();
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
        GameObject* box = Make("Shop Sounds");
        box->AddComponent<AudioSource>();
        box->AddComponent<game::ShopSounds>();
        model = Make("Model");
        // The model stays inactive until its items have their tid, kind and price, so the wardrobe
        // does not start on half-filled items.
        model->SetActive(false);
        Item("White", ClothesKind::Shirt, 0, true);
        Item("Red", ClothesKind::Shirt, 300, false);
        Item("Blue", ClothesKind::Shirt, 500, false);
        Item("Cap", ClothesKind::Hat, 100, false);
        wardrobe = model->AddComponent<game::ClothesManager>();
        model->SetActive(true);

        GameObject* panelObject = Make("ClothesPanel");
        // As with the model, the panel is activated only once its labels and button are linked in
        // both directions.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<game::ClothesPanel>();
        panel->clothesKindLabel = Make("Kind", panelObject)->AddComponent<Text>();
        GameObject* wear = Make("Wear", panelObject);
        wearButton = wear->AddComponent<game::WearClothesButton>();
        wearButton->label = wear->AddComponent<Text>();
        wearButton->clothesPanel = panel;
        panel->wearClothesButton = wearButton;
        panel->wearedLabel = Make("Worn", panelObject);
        panelObject->SetActive(true);
        buttons = Make("Buttons");
        right = buttons->AddComponent<game::MoveClothesButton>();
        exit = buttons->AddComponent<game::ExitClothesShoppingButton>();
        // One step lets the new components start before a test clicks on them.
        Step();
    }
    // The order of creation is the browsing order: one step right of White is Red, the next is
    // Blue.
    void Item(const std::string& tid, ClothesKind kind, int price, bool active) {
        GameObject* o = Make(tid, model);
        o->SetActive(active);
        auto* item = o->AddComponent<game::ClothesItem>();
        item->tid = tid;
        item->kind = kind;
        item->price = price;
    }
    // Tells which item the model displays, which while browsing may be a mere preview; a dash
    // stands for no item.
    std::string Shown(ClothesKind kind) {
        game::ClothesItem* item = wardrobe->GetActiveItem(kind);
        return item ? item->tid : "-";
    }
    // Tells which item is really worn, which stays the same during a preview until the wear button
    // succeeds.
    std::string Worn(ClothesKind kind) {
        game::ClothesItem* item = wardrobe->GetWearedItem(kind);
        return item ? item->tid : "-";
    }
    const std::string& Localized(int id) { return game::LocalizationManager::Instance().GetText(id); }

    game::SaveEntities* saves;
    GameObject* model;
    game::ClothesManager* wardrobe;
    game::ClothesPanel* panel;
    game::WearClothesButton* wearButton;
    GameObject* buttons;
    game::MoveClothesButton* right;
    game::ExitClothesShoppingButton* exit;
};

TEST_F(ClothesShopTest, BrowsingAKindThenLeavingTheShopRestoresTheWornItem) {
    panel->SetEditedClothesKind(ClothesKind::Shirt);
    EXPECT_EQ(panel->clothesKindLabel->text(), "Shirt");
    EXPECT_FALSE(wearButton->gameObject()->activeSelf()) << "the worn shirt shows the worn label";
    EXPECT_TRUE(panel->wearedLabel->activeSelf());
    right->OnClick();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "Red");
    EXPECT_TRUE(wearButton->gameObject()->activeSelf());
    // The label is built from a localized text and the price of the previewed item, so it has to
    // change with each step of browsing.
    EXPECT_EQ(wearButton->label->text(), Localized(105) + " $300");
    exit->OnClick();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "White");
    // Leaving also resets the edited kind, so the panel no longer points at the shirts.
    EXPECT_EQ(panel->EditedClothesKind(), ClothesKind::Unsorted);
}

TEST_F(ClothesShopTest, SwitchingKindsRevertsThePreviewOfTheKindLeft) {
    panel->SetEditedClothesKind(ClothesKind::Shirt);
    right->OnClick();
    // Two steps are taken so that the revert has to find the worn White; going back by one item
    // would give Red.
    right->OnClick();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "Blue");
    buttons->AddComponent<game::SwitchEditedClothesKindButton>()->clothesKind = ClothesKind::Hat;
    buttons->GetComponent<game::SwitchEditedClothesKindButton>()->OnClick();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "White");
    EXPECT_EQ(panel->clothesKindLabel->text(), Localized(108));
}

// The price shown is the price paid; a short purse leaves the item unworn.
TEST_F(ClothesShopTest, TheWearButtonBuysAtItsPriceAndWearsAtOnce) {
    panel->SetEditedClothesKind(ClothesKind::Shirt);
    right->OnClick();
    // One short of the price of 300: the click must neither take the money nor put the shirt on.
    saves->PlayerSave()->score = 299;
    wearButton->OnClick();
    EXPECT_EQ(Worn(ClothesKind::Shirt), "White");
    EXPECT_EQ(saves->PlayerSave()->score, 299);
    // Having exactly the price is enough, and 300 - 300 leaves 0.
    saves->PlayerSave()->score = 300;
    wearButton->OnClick();
    // One click both buys and wears, and the button and label swap at once, with no step in
    // between.
    EXPECT_EQ(Worn(ClothesKind::Shirt), "Red");
    EXPECT_EQ(saves->PlayerSave()->score, 0);
    EXPECT_FALSE(wearButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->wearedLabel->activeSelf());
    // Leaving reverts to the worn item, and that is now Red.
    exit->OnClick();
    EXPECT_EQ(Shown(ClothesKind::Shirt), "Red") << "worn, it stays on";
}

// A hat kind shows nothing at first: the panel keeps the shirt's button and label.
TEST_F(ClothesShopTest, AKindShowingNothingKeepsTheLastItemsButton) {
    panel->SetEditedClothesKind(ClothesKind::Shirt);
    // Red is not worn, so the wear button is up before the switch. From White the worn label would
    // be up instead, and the last checks would turn out the other way round.
    right->OnClick();
    ASSERT_TRUE(wearButton->gameObject()->activeSelf());
    panel->SetEditedClothesKind(ClothesKind::Hat);
    EXPECT_EQ(Shown(ClothesKind::Hat), "-");
    EXPECT_TRUE(wearButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->wearedLabel->activeSelf());
}

}  // namespace uitest
