// The menu's scripts: the prompts of the first menu starts (gift, rating) and their end once rated, the
// character turned by a drag, the exclusive difficulty toggles and the money dialog's rewarded video.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/ui/menu/RotatorPlayer.h"
#include "game/ui/menu/SelectDifficulty.h"
#include "game/ui/menu/ShopMoneyText.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

class MenuScriptsTest : public coretest::GameTest {
protected:
    MenuScriptsTest() { PlayerPrefs::DeleteAll(); }

    // One menu start: the prompts' objects hidden, the rotator started.
    game::RotatorPlayer* MenuStart() {
        GameObject* menu = Make("Menu");
        menu->SetActive(false);
        auto* rotator = menu->AddComponent<game::RotatorPlayer>();
        for (auto* field :
             {&rotator->_iconRate, &rotator->_iconGift, &rotator->_popupRewardSkin, &rotator->_popuprate}) {
            *field = Make("Prompt", menu);
            (*field)->SetActive(false);
        }
        menu->SetActive(true);
        Step();
        return rotator;
    }
    static std::string Shown(game::RotatorPlayer* r) {
        std::string out;
        for (auto [name, o] : {std::pair{"rate", r->_iconRate.get()},
                               {"gift", r->_iconGift.get()},
                               {"skin", r->_popupRewardSkin.get()},
                               {"rating", r->_popuprate.get()}})
            if (o->activeSelf())
                out += std::string(out.empty() ? "" : ",") + name;
        return out;
    }
};

TEST_F(MenuScriptsTest, TheFirstMenuStartsPromptAGiftThenARatingUntilRated) {
    EXPECT_EQ(Shown(MenuStart()), "gift");
    // The second start gives the gift skin (not owned yet) and shows its popup; closing it asks to rate.
    game::RotatorPlayer* second = MenuStart();
    EXPECT_EQ(Shown(second), "rate,skin");
    second->ClosePopupRewardSkin();
    EXPECT_EQ(Shown(second), "rate,rating");
    // Owned now (the wardrobe marks it), the third start asks to rate at once.
    PlayerPrefs::SetInt("CheckBuyQuarnBlue", 1);
    EXPECT_EQ(Shown(MenuStart()), "rate,rating");
    EXPECT_EQ(Shown(MenuStart()), "rate") << "from the fourth start the icon only";
    EXPECT_EQ(PlayerPrefs::GetInt("secssion", 0), 4);
}

TEST_F(MenuScriptsTest, AStarClosesTheRatingForGoodAndOnlyHighOnesOpenTheStore) {
    game::RotatorPlayer* rotator = MenuStart();
    rotator->ClickRate();
    rotator->ClickStar(3);
    EXPECT_TRUE(Application::openedURLs().empty());
    EXPECT_FALSE(rotator->_popuprate->activeSelf());
    Application::SetIdentifier("org.city.test");
    rotator->ClickStar(5);
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], std::string(game::RotatorPlayer::StorePage) + "org.city.test");
    EXPECT_EQ(Shown(MenuStart()), "") << "rated: no prompt and no icon change";
}

// Moving the pointer right turns the character left by the speed per pixel; the pitch is levelled.
TEST_F(MenuScriptsTest, ADragTurnsTheCharacterByTheSpeedPerPixel) {
    game::RotatorPlayer* rotator = MenuStart();
    GameObject* character = Make("Character");
    character->transform()->SetEulerAngles({20, 90, 0});
    rotator->_player = character->transform();
    rotator->_speedRot = 0.5f;
    rotator->FirstTouch({100, 50});
    rotator->DragMe({140, 80});
    rotator->DragMe({120, 80});
    const Vector3 euler = character->transform()->eulerAngles();
    EXPECT_NEAR(euler.y, 90 - 20 + 10, 1e-3);
    EXPECT_NEAR(euler.x, 0, 1e-3);
}

TEST_F(MenuScriptsTest, EachDifficultyTurnsTheOthersOff) {
    Toggle* toggles[3];
    for (auto*& t : toggles)
        t = Make("Toggle")->AddComponent<Toggle>();
    auto* select = Make("Difficulty")->AddComponent<game::SelectDifficulty>();
    select->SelectHard(toggles[0], toggles[1], toggles[2]);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    select->SelectMed(toggles[0], toggles[1], toggles[2]);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(MenuScriptsTest, EveryShownMoneyTextFollowsTheSaves) {
    auto* saves = Make("Saves")->AddComponent<game::SaveEntities>();
    saves->PlayerSave()->score = 2500;
    GameObject* line = Make("Money");
    auto* text = line->AddComponent<Text>();
    line->AddComponent<game::ShopMoneyText>();
    EXPECT_EQ(text->text(), "2,500");
    saves->PlayerSave()->score = 12000;
    saves->PlayerSave()->Save(true);
    EXPECT_EQ(text->text(), "12,000");
}

}  // namespace uitest
