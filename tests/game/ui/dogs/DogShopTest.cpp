// The dog shop over the dog manager and the shipped dog kinds: browsing with wrapping, one model per kind
// however often the shop opens, buying, equipping into a slot held by another dog, and reviving.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ai/dogs/DogAIController.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/saves/DogSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/ui/dogs/DogEquipButton.h"
#include "game/ui/dogs/DogEquipDialog.h"
#include "game/ui/dogs/DogShopPanel.h"
#include "tests/game/gameplay/dogs/DogsTest.h"

using namespace engine;
using game::DogSlot;
using State = game::DogShopPanel::State;

namespace uitest {

// Builds the manager, the shop panel and its equip dialog by hand. The tests call the shop's
// button handlers directly and compare its state with the dog records in the player's save.
class DogShopTest : public dogstest::DogsTest {
protected:
    DogShopTest() {
        GameObject* dogs = Make("Dogs");
        // The object stays inactive until disableDogSpawn is set, so the manager is not active for
        // a moment without it.
        dogs->SetActive(false);
        manager = dogs->AddComponent<game::DogManager>();
        manager->disableDogSpawn = true;
        dogs->SetActive(true);

        GameObject* panelObject = Make("DogShop");
        // Inactive while it is wired, so the panel and the dialog below it come alive with their
        // fields and children already in place.
        panelObject->SetActive(false);
        shop = panelObject->AddComponent<game::DogShopPanel>();
        shop->dogPosition = Make("Point")->transform();
        shop->dogPosition->SetPosition({3, 0, 2});
        shop->textName = Make("Name", panelObject)->AddComponent<Text>();
        shop->textPrice = Make("Price", panelObject)->AddComponent<Text>();
        shop->actionText = Make("Action", panelObject)->AddComponent<Text>();
        shop->buttonRevive = Make("Revive", panelObject);
        shop->buyTextID = 120;
        shop->equipTextID = 121;
        shop->unequipTextID = 122;
        GameObject* dialog = Make("EquipDialog", panelObject);
        // One button for each slot, with its text made before the button component and the buttons
        // made before the dialog that lists them.
        for (int i = 0; i < 3; ++i) {
            GameObject* b = Make("Slot", dialog);
            Make("TextDescription", b)->AddComponent<Text>();
            b->AddComponent<game::DogEquipButton>();
        }
        equip = dialog->AddComponent<game::DogEquipDialog>();
        equip->emptyTextID = 123;
        panelObject->SetActive(true);
        Step();
    }
    void SetUp() override {
        // These checks are not in the constructor because the ASSERT macros return from the
        // function, which a constructor does not allow. A fatal failure here also keeps the test
        // body from running.
        ASSERT_NE(settings, nullptr);
        // With two kinds, stepping back from the first and stepping forward from it would land on
        // the same dog, and the wrapping could not be told from a plain step.
        ASSERT_GE(settings->Dogs().size(), 3u);
    }
    // Records share their index with the settings and with the shop's current index. A missing
    // index throws, which also ends the search loops in the tests if no record fits.
    game::DogSaveEntity& Record(size_t i) { return *saves->PlayerSave()->dogs.at(i); }
    const std::string& Localized(int id) { return game::LocalizationManager::Instance().GetText(id); }
    int ActiveDogs() {
        int n = 0;
        for (const auto& d : shop->allDogs())
            n += d && d->gameObject()->activeSelf();
        return n;
    }

    game::DogManager* manager;
    game::DogShopPanel* shop;
    game::DogEquipDialog* equip;
};

TEST_F(DogShopTest, BrowsingWrapsAndEachOpeningListsEachKindOnce) {
    const size_t kinds = settings->Dogs().size();
    // The shop is opened twice with no Close in between. Models piling up would make the list
    // twice as long as the number of kinds.
    for (int opening = 0; opening < 2; ++opening) {
        shop->Show();
        EXPECT_EQ(shop->allDogs().size(), kinds);
        EXPECT_EQ(ActiveDogs(), 1);
        EXPECT_FALSE(player->activeSelf()) << "the player's character hidden";
        // A frame passes so that destroyed models are really gone before the objects are counted.
        Step();
    }
    // The search includes inactive objects, so hidden models count. The one beyond the kinds is a
    // dog outside the shop's list.
    EXPECT_EQ(FindObjectsOfType<game::Dog>(true).size(), kinds + 1) << "the earlier showing's dogs are gone";
    // From index 0 this wraps to the last kind, and the next step wraps forward to 0 again.
    shop->OnButtonPrevClicked();
    EXPECT_EQ(shop->currentIndex(), static_cast<int>(kinds) - 1);
    shop->OnButtonNextClicked();
    EXPECT_EQ(shop->currentIndex(), 0);
    EXPECT_EQ(ActiveDogs(), 1);
    EXPECT_EQ(shop->SelectedDog()->transform()->position(), Vector3(3, 0, 2));
    shop->Close();
    EXPECT_TRUE(player->activeSelf());
    EXPECT_EQ(ActiveDogs(), 0);
}

// An unowned kind offers buying at its price; bought, it offers equipping into a slot; the dialog names
// the dog in each slot, and equipping into a taken one moves that dog out.
TEST_F(DogShopTest, BuyingThenEquippingIntoATakenSlotMovesItsDogOut) {
    shop->Show();
    // Searching for the first unowned record keeps the test independent of which dogs a new save
    // starts with.
    size_t unowned = 0;
    while (Record(unowned).isOwned)
        ++unowned;
    // Stepping forward wraps, so the loop reaches the wanted index wherever the shop happens to
    // stand.
    while (shop->currentIndex() != static_cast<int>(unowned))
        shop->OnButtonNextClicked();
    EXPECT_EQ(shop->dogState(), State::Buy);
    EXPECT_EQ(shop->actionText->text(), Localized(120));
    EXPECT_TRUE(shop->textPrice->gameObject()->activeSelf());
    const int price = settings->Dogs()[unowned].Price();
    EXPECT_EQ(shop->textPrice->text(), "$" + std::to_string(price));
    // Money equal to the price must be enough, and it leaves exactly 0.
    saves->PlayerSave()->score = price;
    shop->OnButtonActionClicked();
    EXPECT_TRUE(Record(unowned).isOwned);
    EXPECT_EQ(saves->PlayerSave()->score, 0);
    EXPECT_EQ(shop->dogState(), State::Equip);
    EXPECT_FALSE(shop->textPrice->gameObject()->activeSelf());

    // In the equip state the action does not equip by itself: it opens the dialog in which the
    // slot is chosen.
    shop->OnButtonActionClicked();
    ASSERT_TRUE(equip->gameObject()->activeSelf());
    // Read before equipping, while the slot still belongs to the earlier dog.
    const std::string primaryName = shop->GetSlotName(DogSlot::Primary);
    ASSERT_FALSE(primaryName.empty()) << "the default dog holds the primary slot";
    EXPECT_EQ(equip->buttons()[0]->Description(), primaryName);
    EXPECT_EQ(equip->buttons()[1]->Description(), Localized(123));
    equip->buttons()[0]->OnClick();
    EXPECT_FALSE(equip->gameObject()->activeSelf());
    // The record stores 1 for the primary slot and 0 for no slot.
    EXPECT_EQ(Record(unowned).Slot(), 1);
    EXPECT_EQ(shop->dogState(), State::Unequip);
    EXPECT_EQ(shop->GetSlotName(DogSlot::Primary), shop->SelectedDog()->Name);
    // Counting over the whole save shows that the earlier dog was moved out, not merely hidden
    // behind the new one.
    int holders = 0;
    for (const auto& record : saves->PlayerSave()->dogs)
        holders += record->Slot() == 1;
    EXPECT_EQ(holders, 1);

    // The dialog's back button leaves it as it was: unequipping needs the action.
    shop->OnButtonActionClicked();
    EXPECT_EQ(Record(unowned).Slot(), 0);
    EXPECT_EQ(shop->dogState(), State::Equip);
}

TEST_F(DogShopTest, ADeadOwnedDogShowsTheReviveButtonUntilRevived) {
    shop->Show();
    size_t owned = 0;
    while (!Record(owned).isOwned)
        ++owned;
    while (shop->currentIndex() != static_cast<int>(owned))
        shop->OnButtonNextClicked();
    game::Dog* dog = shop->SelectedDog();
    // The damage goes straight to the dog's health, past the shop, so the dog is then shown again
    // to bring the revive button up to date.
    dog->Health->ApplyDamage(1e6f, game::DamageTypes::Shot, nullptr);
    shop->ShowDog(dog);
    EXPECT_TRUE(shop->buttonRevive->activeSelf());
    saves->PlayerSave()->score = 0;
    shop->OnButtonReviveClicked();
    EXPECT_TRUE(shop->buttonRevive->activeSelf()) << "no money, no revival";
    // Exactly the revival price is enough, and the button disappears with no further call to
    // ShowDog.
    saves->PlayerSave()->score = settings->Dogs()[owned].RevivePrice();
    shop->OnButtonReviveClicked();
    EXPECT_FALSE(shop->buttonRevive->activeSelf());
}

}  // namespace uitest
