// The money display (refreshed by saves of the player save while enabled, and its popup's time rules) and
// the wanted stars.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/player/status/CrimeManager.h"
#include "game/ui/hud/CrimeMeter.h"
#include "game/ui/hud/GlobalScoreText.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace uitest {

class MoneyAndStarsTest : public coretest::GameTest {
protected:
    MoneyAndStarsTest() {
        // Cleared before SaveEntities is added, so values stored by an earlier test cannot leak
        // into the player save.
        PlayerPrefs::DeleteAll();
        saves = Make("Saves")->AddComponent<game::SaveEntities>();
    }
    game::SaveEntities* saves;
};

TEST_F(MoneyAndStarsTest, TheMoneyShowsOnEachSaveWhileEnabled) {
    saves->PlayerSave()->score = 12345;
    GameObject* o = Make("Money");
    auto* text = o->AddComponent<Text>();
    o->AddComponent<game::GlobalScoreText>();
    // No frame has been stepped: adding the component is enough to fill the text, with thousands
    // grouped by commas.
    EXPECT_EQ(text->text(), "12,345");
    saves->PlayerSave()->score = 1000000;
    EXPECT_EQ(text->text(), "12,345") << "no polling";
    saves->PlayerSave()->Save(true);
    EXPECT_EQ(text->text(), "1,000,000");
    o->SetActive(false);
    saves->PlayerSave()->score = 7;
    saves->PlayerSave()->Save(true);
    o->SetActive(true);
    EXPECT_EQ(text->text(), "7") << "refreshed when enabled again";
}

// Over the pause screen the popup stops time entirely and leaves it stopped when it closes.
TEST_F(MoneyAndStarsTest, TheMoneyPopupStopsTimeAndRestartsItOnlyWithoutThePause) {
    auto* money = Make("Money")->AddComponent<game::GlobalScoreText>();
    money->_popupShop = Make("MoneyPopup");
    money->_popupShop->SetActive(false);
    money->_popupPause = Make("PausePopup");
    // The pause popup is still active in this first round, so closing the shop must leave the time
    // scale at 0.
    money->ClickPlus();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(money->_popupShop->activeSelf());
    money->CloseShop();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(money->_popupShop->activeSelf());
    // Time is still stopped from the first round, so the final scale of 1 can only come from
    // closing the shop with the pause popup hidden.
    money->_popupPause->SetActive(false);
    money->ClickPlus();
    money->CloseShop();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(MoneyAndStarsTest, TheFirstStarsShowAsManyAsTheWantedLevel) {
    auto* crime = Make("Crime")->AddComponent<game::CrimeManager>();
    crime->criminalityTresholds = {100, 200, 300, 400, 500};
    auto* meter = Make("Meter")->AddComponent<game::CrimeMeter>();
    for (int i = 0; i < 5; ++i)
        meter->stars.emplace_back(Make("Star"));
    meter->stars.emplace_back(nullptr);  // an unset star is skipped
    std::set<int> levels;
    // The closing 0 checks that stars lit at 450 go out again.
    for (float value : {0.0f, 150.0f, 450.0f, 0.0f}) {
        crime->SetCrime(value);
        // Two frames let a new crime value reach the meter whichever of the two components updates
        // first.
        Step();
        Step();
        // The meter is compared with the manager's own count, so the test does not fix which value
        // gives how many stars.
        const int stars = crime->StarCount();
        levels.insert(stars);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(meter->stars[i]->activeSelf(), i < stars) << value << " star " << i;
    }
    // Without this check the loop would also pass if the star count never changed. Of the four
    // values three are distinct, so each must give its own level.
    EXPECT_GE(levels.size(), 3u) << "the values reach several levels";
    EXPECT_TRUE(levels.count(0));
}

}  // namespace uitest
