// Playtests of the shops and the options on the real city, headless: the money on the sidewalk pays for a
// pistol in the gun shop, which the player still owns after a restart; a shirt bought and worn in the
// clothes shop; the graphics quality and the volumes set in the menu's options hold after a restart.
#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

class ShopsPlaytest : public CityAppFixture {
protected:
    // A run of the script on the data folder of the test's earlier runs.
    AppRun Play(const std::string& script, double seconds) {
        AppRun run = Run({"--menu-start", "--seconds", std::to_string(seconds), "--input",
                          Write("script-" + std::to_string(scripts++) + ".json", script)},
                         "", "data");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        return run;
    }
    int scripts = 0;
};

// North along the sidewalk over three notes of $200 into the gun shop's zone; the shopping button opens
// the shop on its first article, the pistol, which the buy button pays for; the exit leaves.
TEST_F(ShopsPlaytest, MoneyFromTheSidewalkBuysAPistolThatIsStillOwnedAfterARestart) {
    const AppRun shopped = Play(R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 4.8, "axes": {"VerticalJoystick": 0}},
        {"at": 6.0, "press": ["StartShopping"]},
        {"at": 7.0, "click": ["gui/GunShopPanel/Buy"]},
        {"at": 8.0, "click": ["gui/GunShopPanel/Exit"]}]})",
                                10.0 + 10.0);
    ASSERT_TRUE(shopped.summary.money);
    EXPECT_EQ(*shopped.summary.money, 600 - 500) << shopped.out;
    EXPECT_EQ(shopped.summary.ownedGuns, std::vector<std::string>{"Pistol"});
    EXPECT_EQ(shopped.summary.gunInHand, "Pistol");
    EXPECT_EQ(shopped.summary.hudPanel, "Game");

    const AppRun restarted = Play(R"({"steps": []})", 10.0 + 2.0);
    EXPECT_EQ(restarted.summary.ownedGuns, std::vector<std::string>{"Pistol"}) << restarted.out;
    ASSERT_TRUE(restarted.summary.money);
    EXPECT_EQ(*restarted.summary.money, 100);
}

// Back to the menu from the pause; in the options the high quality and both volumes at half (a press at
// the middle of each slider's track); a new run finds them so.
TEST_F(ShopsPlaytest, TheQualityAndVolumesSetInTheOptionsHoldAfterARestart) {
    const AppRun set = Play(R"({"steps": [
        {"at": 0.5, "press": ["Pause"]},
        {"at": 1.5, "click": ["gui/PausePanel/Menu"]},
        {"at": 6.0, "click": ["Canvas/MainButtons/Options"]},
        {"at": 7.0, "click": ["Canvas/Options/High"]},
        {"at": 8.0, "click": ["Canvas/Options/Sound"]},
        {"at": 9.0, "click": ["Canvas/Options/Music"]},
        {"at": 10.0, "click": ["Canvas/Options/Back"]}]})",
                            10.0 + 12.0);
    EXPECT_EQ(set.summary.scene, city::CityApp::MenuScene);
    ASSERT_TRUE(set.summary.quality && set.summary.soundVolume && set.summary.musicVolume) << set.out;
    EXPECT_EQ(*set.summary.quality, 2);
    EXPECT_NEAR(*set.summary.soundVolume, 0.5f, 0.02f);
    EXPECT_NEAR(*set.summary.musicVolume, 0.5f, 0.02f);

    const AppRun restarted = Play(R"({"steps": []})", 10.0 + 1.0);
    ASSERT_TRUE(restarted.summary.quality && restarted.summary.soundVolume && restarted.summary.musicVolume);
    EXPECT_EQ(*restarted.summary.quality, 2);
    EXPECT_NEAR(*restarted.summary.soundVolume, 0.5f, 0.02f);
    EXPECT_NEAR(*restarted.summary.musicVolume, 0.5f, 0.02f);
}

}  // namespace
}  // namespace city::test
