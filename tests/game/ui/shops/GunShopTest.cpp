// The gun shop: buying guns, the armor and ammunition with the player's money (saved at once), grenade
// packs bought again and again at the price shown, the carousel's steps and sounds, the view's texts and
// the zones that own the shop's buttons and camera.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoice.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/cameras/GunShopCamera.h"
#include "game/player/throwables/StickyRocketController.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/shops/ExitShoppingButton.h"
#include "game/ui/shops/GunShopItem.h"
#include "game/ui/shops/GunShopView.h"
#include "game/ui/shops/GunSliderControl.h"
#include "game/ui/shops/ShopSounds.h"
#include "game/ui/shops/ShoppingZone.h"
#include "game/ui/shops/SlideGunShopButton.h"
#include "game/ui/shops/StickyRocketShopItem.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;
using game::GunType;

namespace uitest {

// Stands articles on an inactive carousel, opens it with a slider and a view, then buys and
// compares the money, the saves, the player's weapons, the view's text and the sounds. The
// constructor prepares the pool, the gun templates and three named clips before it creates the
// player. A test adds its articles first and then calls Open, which wakes the slider with the
// articles in place. Buy and Upgrade are mostly judged by the sounds they cause, BuyItem and
// UpgradeItem by the bool they return. Money is written straight into the player's save, often
// exactly a price or one below it.
class GunShopTest : public playertest::PlayerScene {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }

    GunShopTest() {
        Make("Pool")->AddComponent<game::SmartPooler>();
        Make("Prefabs")->AddComponent<game::PrefabsContainer>()->gunPrefabs =
            Resources::Load<game::GunPrefabsScriptableObject>("Weapons/GunPrefabs");
        sounds = FindObjectOfType<game::ShopSounds>();
        // The source is kept in the fixture as well, because Played reads the shop's sounds from
        // it.
        sounds->audioSource = source = sounds->gameObject()->AddComponent<AudioSource>();
        sounds->buySound = std::make_shared<AudioClip>("buy", 0.5f);
        sounds->NoMoneySound = std::make_shared<AudioClip>("no money", 0.5f);
        sounds->slideSound = std::make_shared<AudioClip>("slide", 0.5f);
        CreatePlayer();
        carousel = Make("Carousel");
        // Inactive until Open, so that the slider does not wake before its articles and its view
        // exist.
        carousel->SetActive(false);
    }
    game::GunShopItem* Article(const char* name, GunType type, int price, std::vector<int> packs = {}) {
        GameObject* stand = Make(std::string(name) + " stand", carousel);
        // Every article gets a stand of its own under the carousel, and the order in which they
        // are made is the order in which the slider visits them.
        GameObject* o = Make(name, stand);
        auto* item = o->AddComponent<game::GunShopItem>();
        item->gunType = type;
        // Armor has no gun type, so Unknown makes an article the armor.
        item->isArmor = type == GunType::Unknown;
        item->price = price;
        item->itemLabel = name;
        item->upgradePrices = std::move(packs);
        return item;
    }
    // Call it after the articles have been added. It wakes the carousel but focuses nothing; that
    // takes Run or a move.
    game::GunSliderControl* Open() {
        auto* slider = carousel->AddComponent<game::GunSliderControl>();
        slider->shopSounds = sounds;
        slider->itemView = view = Make("View")->AddComponent<game::GunShopView>();
        view->_gunName = Make("Name")->AddComponent<Text>();
        carousel->SetActive(true);
        return slider;
    }
    game::PlayerSaveEntity* player() { return saves->PlayerSave(); }
    game::GunSaveEntity* Save(GunType type) { return player()->GetGunSave(type); }
    // The sounds the shop played, by clip name, since the last call.
    std::vector<std::string> Played() {
        std::vector<AudioVoice> voices;
        source->CollectVoices(voices, 1.0f);
        std::vector<std::string> names;
        for (const AudioVoice& v : voices)
            names.push_back(v.clip->name());
        // Stops the voices just collected so the next call does not report them again; their names
        // have already been copied.
        source->Stop();
        return names;
    }

    game::ShopSounds* sounds;
    AudioSource* source;
    GameObject* carousel;
    game::GunShopView* view = nullptr;
};

TEST_F(GunShopTest, AGunCostsExactlyItsPriceAndComesWithItsTemplatesRounds) {
    game::GunShopItem* pistol = Article("Pistol", GunType::Pistol, 500);
    Open();
    player()->score = 499;
    pistol->Buy();
    EXPECT_EQ(Played(), std::vector<std::string>{"no money"});
    EXPECT_FALSE(Save(GunType::Pistol)->buyed);
    EXPECT_EQ(player()->score, 499);

    player()->score = 500;
    pistol->Buy();
    EXPECT_EQ(Played(), std::vector<std::string>{"buy"});
    // The expected rounds are read from the gun's own template, so changing its numbers there does
    // not break the test.
    game::IWeapon* weapon = Resources::Load<GameObject>("Weapons/Guns/Pistol")->GetComponent<game::IWeapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(Save(GunType::Pistol)->buyed);
    EXPECT_EQ(Save(GunType::Pistol)->ammo, weapon->GetAmmo());
    EXPECT_EQ(Save(GunType::Pistol)->ammoReserve, weapon->GetAmmoCommonReserve());
    EXPECT_EQ(player()->score, 0);
    // Buying also puts the gun into the player's hands, without a separate selection.
    EXPECT_EQ(model()->ShotController()->gunType, GunType::Pistol);
    // Written at once: the store holds the purchase.
    EXPECT_TRUE(PlayerPrefs::GetInt("SaveRoot>playerSave>Gun@Pistol|Param:buyed", 0));
    pistol->Buy();
    EXPECT_EQ(Played(), std::vector<std::string>{"no money"}) << "bought once";
}

TEST_F(GunShopTest, TheArmorIsBoughtOnlyWhenNotFullAndCostsItsWholePrice) {
    game::GunShopItem* armor = Article("Armor", GunType::Unknown, 300);
    Open();
    player()->score = 1000;
    // Full armor is refused even though the money would do.
    player()->armor = 1.0f;
    EXPECT_FALSE(armor->BuyItem());
    player()->armor = 0.5f;
    // For armor, being bought means being full, so the article is for sale again as soon as some
    // armor is lost.
    EXPECT_FALSE(armor->IsBuyed());
    EXPECT_TRUE(armor->BuyItem());
    EXPECT_FLOAT_EQ(player()->armor, 1.0f);
    // Half the armor was missing, yet the full 300 is charged: 1000 - 300 = 700, not 850.
    EXPECT_EQ(player()->score, 700);
    EXPECT_TRUE(armor->IsBuyed());
}

// The live rounds are copied into the save before the pack is added, so none are lost.
TEST_F(GunShopTest, AmmunitionAddsToTheLiveRoundsOfAnOwnedGun) {
    // Marked as owned before the frame below, after which the player must have a live pistol to
    // refill.
    Save(GunType::Pistol)->buyed = true;
    game::GunShopItem* pistol = Article("Pistol", GunType::Pistol, 500, {40});
    pistol->ammo = 24;
    Open();
    Step();
    game::IWeapon* live = model()->ShotController()->GetWeapon(GunType::Pistol);
    ASSERT_NE(live, nullptr);
    // The live gun now holds 3 and 7 rounds that the save has not been told about.
    live->SetAmmo(3);
    live->SetAmmoReserve(7);
    // One short of the pack's 40; with 100 the purchase goes through and leaves 60.
    player()->score = 39;
    EXPECT_FALSE(pistol->UpgradeItem());
    player()->score = 100;
    EXPECT_TRUE(pistol->UpgradeItem());
    EXPECT_EQ(Save(GunType::Pistol)->ammo, 3);
    // The pack goes to the reserve, 7 + 24 = 31, and the 3 rounds in the magazine stay as they
    // were.
    EXPECT_EQ(Save(GunType::Pistol)->ammoReserve, 7 + 24);
    EXPECT_EQ(player()->score, 60);
    EXPECT_TRUE(pistol->IsUpgradable()) << "ammunition is sold for ever";
}

TEST_F(GunShopTest, AGrenadePackSellsAgainAndAgainAtThePriceItShows) {
    // The two prices differ on purpose: the pack's 150 has to be both shown and charged, and the
    // article's own 999 must not appear.
    game::GunShopItem* grenades = Article("Grenades", GunType::Grenade, 999, {150});
    grenades->ammo = 3;
    Open()->Run();
    EXPECT_EQ(view->_gunName->text(), "3x Grenades\n$150");
    // Exactly two packs at 150, which bring 2 * 3 = 6 grenades; the third attempt finds no money
    // left.
    player()->score = 300;
    const int before = Save(GunType::Grenade)->ammo;
    for (int i = 0; i < 2; ++i)
        grenades->Upgrade();
    EXPECT_EQ(Save(GunType::Grenade)->ammo, before + 6);
    EXPECT_EQ(player()->score, 0) << "charged the price shown, twice";
    // Buying a pack also makes its kind the one the player throws.
    EXPECT_EQ(model()->GrenadeThrowController()->grenadeType, GunType::Grenade);
    grenades->Upgrade();
    EXPECT_EQ(Played(), (std::vector<std::string>{"buy", "buy", "no money"}));
}

// The sticky rockets are owned from the start: each purchase of the pack charges its price, adds its rockets
// to the save and the player's launcher counts them at once; without the money nothing changes.
TEST_F(GunShopTest, AStickyRocketPackAddsItsRocketsToTheSaveAndTheLauncher) {
    auto* launcher = model()->GameObject()->GetComponent<game::StickyRocketController>();
    ASSERT_NE(launcher, nullptr);
    GameObject* stand = Make("Rockets stand", carousel);
    auto* rockets = Make("Rockets", stand)->AddComponent<game::StickyRocketShopItem>();
    rockets->itemLabel = "Sticky rockets";
    rockets->count = 5;
    rockets->upgradePrices = {300};
    Open()->Run();
    // Unlike the grenades, this article's text has no price line.
    EXPECT_EQ(view->_gunName->text(), "5x Sticky rockets");
    EXPECT_TRUE(rockets->IsBuyed());
    const int before = Save(GunType::StickyRocket)->ammo;
    player()->score = 299;
    // At 299 both ways of buying must be refused, which accounts for the two "no money" sounds in
    // the list at the end.
    rockets->Buy();
    rockets->Upgrade();
    EXPECT_EQ(Save(GunType::StickyRocket)->ammo, before);
    player()->score = 300;
    rockets->Upgrade();
    EXPECT_EQ(player()->score, 0);
    EXPECT_EQ(Save(GunType::StickyRocket)->ammo, before + 5);
    // No frame passes between the purchase and this check, so the launcher's count has to follow
    // the save directly.
    EXPECT_EQ(launcher->AvailableRocketCount(), before + 5);
    EXPECT_EQ(Played(), (std::vector<std::string>{"no money", "no money", "buy"}));
}

TEST_F(GunShopTest, TheViewTellsTheArticleItsPriceOrItsAmmunition) {
    game::GunShopItem* pistol = Article("Pistol", GunType::Pistol, 500, {40});
    pistol->ammo = 24;
    Article("Armor", GunType::Unknown, 300);
    game::GunSliderControl* slider = Open();
    slider->Run();
    EXPECT_EQ(view->_gunName->text(), "Pistol\n$500");
    player()->score = 500;
    pistol->Buy();
    // No move or new Run comes in between: the purchase itself changes the text from the gun's
    // price to the price of its ammunition.
    EXPECT_EQ(view->_gunName->text(), "24 ammo for\nPistol\n$40") << "refreshed by the purchase";
    slider->MoveRight();
    EXPECT_EQ(view->_gunName->text(), "Armor\n$300");
    EXPECT_FALSE(pistol->SelectItem()) << "logged, not thrown";
}

TEST_F(GunShopTest, TheCarouselWrapsAndSoundsOnlyOnARightWrapOrAFreshStart) {
    game::GunShopItem* a = Article("A", GunType::Pistol, 1);
    game::GunShopItem* b = Article("B", GunType::Shotgun, 1);
    game::GunShopItem* c = Article("C", GunType::Unknown, 1);
    game::GunSliderControl* slider = Open();
    // Throws away anything heard during opening, so that the counts below start from silence.
    Played();
    // Inside this test the local type hides the fixture's Step method, so a frame cannot be
    // advanced here by that plain name.
    struct Step {
        bool right;
        game::GunShopItem* focused;
        bool sound;
    };
    slider->MoveRight();  // nothing focused yet: the first, with the sound
    EXPECT_EQ(slider->focusedItem(), a);
    EXPECT_EQ(Played().size(), 1u);
    // Right from the last article to the first sounds, but left from the first to the last is
    // silent, and so are the steps between neighbours.
    for (const Step& s : {Step{true, b, false}, Step{true, c, false}, Step{true, a, true},
                          Step{false, c, false}, Step{false, b, false}}) {
        s.right ? slider->MoveRight() : slider->MoveLeft();
        EXPECT_EQ(slider->focusedItem(), s.focused);
        EXPECT_TRUE(s.focused->Focused());
        EXPECT_EQ(Played().size(), s.sound ? 1u : 0u) << s.focused->itemLabel;
    }
    // Stopping drops the focus, so the next move counts as a fresh start and sounds even to the
    // left.
    slider->Stop();
    EXPECT_FALSE(b->Focused());
    slider->MoveLeft();  // nothing focused: the last, with the sound
    EXPECT_EQ(slider->focusedItem(), c);
    EXPECT_EQ(Played().size(), 1u);
    slider->Stop();
    slider->Run();
    EXPECT_EQ(slider->focusedItem(), a) << "every visit starts at the first article";
}

// The last zone the player stood in owns the arrows, the exit and the shop's camera.
TEST_F(GunShopTest, TwoZonesHandTheButtonsAndTheCameraToWhereThePlayerStood) {
    Article("A", GunType::Pistol, 1);
    game::GunSliderControl* first = Open();
    GameObject* other = Make("Other carousel");
    // This carousel is active from the start, so its article is hung on it before the slider is
    // added.
    Make("B", Make("B stand", other))->AddComponent<game::GunShopItem>();
    auto* second = other->AddComponent<game::GunSliderControl>();
    // There is one arrow, one exit and one shop camera for both zones, so whichever zone takes
    // them over takes them from the other.
    auto* left = Make("Left")->AddComponent<game::SlideGunShopButton>();
    auto* exit = Make("Exit")->AddComponent<game::ExitShoppingButton>();
    auto* shopCamera = camera->AddComponent<game::GunShopCamera>();
    auto zone = [&](game::GunSliderControl* slider, float x) {
        GameObject* o = Make("Zone");
        o->transform()->SetPosition({x, 0, 0});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // Two units wide around its position, so the zones cover x 19 to 21 and 39 to 41 and the
        // player cannot stand in both.
        box->SetSize({2, 4, 2});
        auto* z = o->AddComponent<game::ShoppingZone>();
        z->sliderControl = slider;
        z->slideGunShopButtonLeft = left;
        z->exitShoppingButton = exit;
        return z;
    };
    game::ShoppingZone* one = zone(first, 20);
    game::ShoppingZone* two = zone(second, 40);
    GameObject* hero = model()->GameObject();
    for (auto [at, owner, slider] : {std::tuple{20.0f, one, first}, {40.0f, two, second}}) {
        hero->transform()->SetPosition({at, 0, 0});
        // Moving the transform alone does not report the overlap; these steps give physics time to
        // notice the player entering and leaving.
        Step(0.02f, 5);
        EXPECT_TRUE(owner->IsPlayerIn());
        EXPECT_EQ(left->gunSlider.get(), slider);
        EXPECT_EQ(exit->sliderControl.get(), slider);
        EXPECT_EQ(shopCamera->sliderControl.get(), slider);
    }
    // The player was moved straight from 20 to 40, so the first zone must have noticed the exit by
    // itself.
    EXPECT_FALSE(one->IsPlayerIn());
}

}  // namespace uitest
