/*
 * Checks how a shop article is bought, upgraded and selected, and how the view, buttons and label
 * around it show its state. The fixture builds one sound service and one priced article; the tests
 * set the article's money, ownership, level or lock directly, drive it by a call or a click, and
 * read back the money left, the events raised, the texts shown or the clips sounding. The sound
 * service has to exist before the article is created, because an article looks it up while its
 * component is being added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "game/ui/shops/AbstractShopItem.h"
#include "game/ui/shops/AbstractShopItemView.h"
#include "game/ui/shops/BuyShopItemButton.h"
#include "game/ui/shops/LockedShopItemLabel.h"
#include "game/ui/shops/SelectShopItemButton.h"
#include "game/ui/shops/ShopSounds.h"
#include "tests/game/core/GameTest.h"
#include "tests/game/ui/TestArticle.h"

using namespace engine;

namespace uitest {

class ShopItemTest : public coretest::GameTest {
protected:
    ShopItemTest() {
        GameObject* box = Make("Shop Sounds");
        source = box->AddComponent<AudioSource>();
        sounds = box->AddComponent<game::ShopSounds>();
        sounds->buySound = std::make_shared<AudioClip>("buy", 1.0f);
        sounds->NoMoneySound = std::make_shared<AudioClip>("no money", 1.0f);
        article = Make("Pistol")->AddComponent<TestArticle>();
        article->itemLabel = "Pistol";
        article->price = 1500;
        // Entry n is the price of going from level n to n + 1, so two entries allow levels 0, 1
        // and 2.
        article->upgradePrices = {2000, 12500};
    }

    // The clips sounding on the shop's source now.
    std::vector<std::string> Sounding() const {
        // An earlier clip can still be in the list beside a newer one, so a test that expects
        // silence has to start from a stopped or unused source.
        std::vector<AudioVoice> voices;
        source->CollectVoices(voices, 1.0f);
        std::vector<std::string> names;
        for (const AudioVoice& v : voices)
            names.push_back(v.clip->name());
        return names;
    }

    AudioSource* source = nullptr;
    game::ShopSounds* sounds = nullptr;
    TestArticle* article = nullptr;
};

TEST_F(ShopItemTest, ABuyPlaysItsSoundBeforeTheEventAndAFailedOneOnlyTheNoMoneySound) {
    std::vector<std::vector<std::string>> heardAtEvent;
    struct Listener : MonoBehaviour {
        std::vector<std::vector<std::string>>* log = nullptr;
        // The listener has no fixture of its own to ask, so the query is handed to it. Calling it
        // inside the event records what sounds at that moment, not after Buy() has returned.
        std::function<std::vector<std::string>()> sounding;
        void Bought(game::AbstractShopItem*) { log->push_back(sounding()); }
    };
    auto* listener = Make("quest")->AddComponent<Listener>();
    listener->log = &heardAtEvent;
    listener->sounding = [this] { return Sounding(); };
    article->OnBuy.Add(listener, &Listener::Bought);

    // One short of the price of 1500, so the purchase is refused and the event must not be raised.
    article->money = 1499;
    article->Buy();
    EXPECT_EQ(Sounding(), std::vector<std::string>{"no money"});
    EXPECT_TRUE(heardAtEvent.empty());

    article->money = 1500;  // exactly the price is enough
    article->Buy();
    ASSERT_EQ(heardAtEvent.size(), 1u);
    // The clip of the refused purchase may still be sounding ahead of this one, so only the newest
    // voice is compared.
    EXPECT_EQ(heardAtEvent[0].back(), "buy");
    EXPECT_TRUE(article->owned);
    EXPECT_EQ(article->money, 0);
}

TEST_F(ShopItemTest, UpgradesFollowThePriceListAndStopAtItsEnd) {
    EXPECT_FALSE(article->IsUpgradable());  // not owned yet
    EXPECT_EQ(article->GetUpgradePrice(), 0);
    article->owned = true;
    // 2000 + 12500, so the two upgrades together leave exactly 0.
    article->money = 14500;
    int upgrades = 0;
    struct Counter : MonoBehaviour {
        int* count = nullptr;
        void Upgraded(game::AbstractShopItem*) { ++*count; }
    };
    auto* counter = Make("counter")->AddComponent<Counter>();
    counter->count = &upgrades;
    article->OnUpgrade.Add(counter, &Counter::Upgraded);

    EXPECT_EQ(article->GetUpgradePrice(), 2000);
    article->Upgrade();
    EXPECT_EQ(article->GetUpgradePrice(), 12500);
    article->Upgrade();
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(article->money, 0);

    LogCapture log;
    // Clears whatever the earlier upgrades left sounding, so that the empty list below speaks for
    // the last call alone.
    source->Stop();
    article->Upgrade();  // past the last level: a warning, no sound
    EXPECT_TRUE(log.Contains(LogType::Warning, "Shop item is not upgradable."));
    EXPECT_TRUE(Sounding().empty());
    EXPECT_EQ(upgrades, 2);
}

TEST_F(ShopItemTest, SelectRaisesItsEventOnlyOnSuccessAndPlaysNothing) {
    int selects = 0;
    struct Counter : MonoBehaviour {
        int* count = nullptr;
        void Selected(game::AbstractShopItem*) { ++*count; }
    };
    auto* counter = Make("counter")->AddComponent<Counter>();
    counter->count = &selects;
    article->OnSelect.Add(counter, &Counter::Selected);
    auto* button = Make("select")->AddComponent<game::SelectShopItemButton>();
    button->SetItem(article);

    // One refused click and one accepted: a count of 2 would mean the event ignores the article's
    // answer.
    article->selectAnswer = false;
    button->OnClick();
    article->selectAnswer = true;
    button->OnClick();
    EXPECT_EQ(selects, 1);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(ShopItemTest, TheViewShowsNamePriceAndTheBuyButtonByOwnershipAndLock) {
    GameObject* viewObject = Make("Gun Shop View");
    auto* view = viewObject->AddComponent<game::AbstractShopItemView>();
    view->nameLabel = Make("name", viewObject)->AddComponent<Text>();
    GameObject* buttonObject = Make("buy", viewObject);
    auto* buy = buttonObject->AddComponent<game::BuyShopItemButton>();
    buy->_text = Make("caption", buttonObject)->AddComponent<Text>();
    view->buyButton = buy;

    struct Case {
        bool owned;
        int level;
        bool locked;
        std::vector<int> upgrades;
        std::string name;
        std::string caption;
        bool buttonShown;
    };
    // The price shown is that of the next payment: the buy price until owned, then the upgrade
    // price at the current level. Level 2 is past the end of a list of two, so the price is 0, the
    // name stands alone and the button hides. A lock hides the button but leaves name, price and
    // caption unchanged.
    const Case cases[] = {
        {false, 0, false, {2000, 12500}, "Pistol\n$1,500", "Buy $1,500", true},
        {true, 0, false, {2000, 12500}, "Pistol\n$2,000", "Upgrade $2,000", true},
        {true, 2, false, {2000, 12500}, "Pistol", "Upgrade $0", false},
        {true, 0, false, {}, "Pistol", "Upgrade $0", false},  // nothing to upgrade
        {false, 0, true, {2000}, "Pistol\n$1,500", "Buy $1,500", false},
        {true, 0, true, {2000}, "Pistol\n$2,000", "Upgrade $2,000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.caption);
        article->owned = c.owned;
        article->level = c.level;
        article->locked = c.locked;
        article->upgradePrices = c.upgrades;
        // One view and one button serve all the rows and no frame is stepped in between, so
        // Focus() itself has to bring label, caption and visibility up to date.
        view->Focus(article);
        EXPECT_EQ(view->nameLabel->text(), c.name);
        EXPECT_EQ(buy->_text->text(), c.caption);
        EXPECT_EQ(buttonObject->activeSelf(), c.buttonShown);
        EXPECT_EQ(view->GetFocusedItem<TestArticle>(), article);
    }
}

TEST_F(ShopItemTest, TheBuyButtonBuysThenUpgradesFromOwnershipAtTheClick) {
    auto* buy = Make("buy")->AddComponent<game::BuyShopItemButton>();
    buy->type = game::BuyShopItemButtonType::Simple;
    buy->_text = Make("caption")->AddComponent<Text>();
    buy->_text->SetText("Get it");
    buy->SetItem(article);
    EXPECT_EQ(buy->_text->text(), "Get it");  // a simple button keeps its own text

    // Enough for the purchase and the first upgrade: 3500 - 1500 - 2000 = 0.
    article->money = 3500;
    buy->OnClick();
    EXPECT_TRUE(article->owned);
    buy->OnClick();  // the same button now upgrades
    EXPECT_EQ(article->level, 1);
    EXPECT_EQ(article->money, 0);
}

TEST_F(ShopItemTest, TheLockedLabelNamesTheLevel) {
    GameObject* o = Make("locked");
    auto* text = o->AddComponent<Text>();
    auto* label = o->AddComponent<game::LockedShopItemLabel>();
    // Set before SetItem(), which has to write the text itself since no frame follows.
    article->minLevel = 12000;
    label->SetItem(article);
    EXPECT_EQ(text->text(), "Available at level 12,000");
}

TEST_F(ShopItemTest, AnArticleWithoutTheSoundServiceLogsTheMissAndStillWorks) {
    // The fixture's article was made while the sounds existed, so the miss needs a second article,
    // created after the reset and the removal of the sounds object. The capture opens before that,
    // as the error is logged while the component is added.
    game::ServiceLocator::Reset();
    LogCapture log;
    GameObject* other = Make("Armor");
    // A fresh locator over a scene whose sounds object is gone.
    Object::DestroyImmediate(sounds->gameObject());
    auto* armor = other->AddComponent<TestArticle>();
    EXPECT_TRUE(log.Contains(LogType::Error, "Service 'game::ShopSounds' was not found."));
    armor->price = 10;
    armor->money = 10;
    armor->Buy();
    EXPECT_TRUE(armor->owned);
}

}  // namespace uitest
