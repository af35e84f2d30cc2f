// Playtests of the shops and the options on the real city, headless: the money on the sidewalk pays for a
// pistol in the gun shop, which the player still owns after a restart; a shirt bought and worn in the
// clothes shop, still worn after a restart; the menu's shops and its exit question; the graphics quality
// and the volumes set in the menu's options hold after a restart.
#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

class ShopsPlaytest : public CityAppFixture {
protected:
    // A run of the script on the data folder of the test's earlier runs.
    AppRun Play(const std::string& script, double seconds, const std::string& data = "data") {
        AppRun run = Run({"--menu-start", "--seconds", std::to_string(seconds), "--input",
                          Write("script-" + std::to_string(scripts++) + ".json", script)},
                         "", data);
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

// North over the notes, then back past the start into the clothes shop's zone behind it; the shopping
// button puts the player on the dress stand, the shirts' next one (red, $300) is bought and worn by one
// button, the exit leaves; after a restart the player still wears it.
TEST_F(ShopsPlaytest, AShirtBoughtAndWornInTheClothesShopIsStillWornAfterARestart) {
    const AppRun shopped = Play(R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 3.8, "axes": {"VerticalJoystick": -1}},
        {"at": 9.5, "axes": {"VerticalJoystick": 0}},
        {"at": 10.0, "press": ["StartShopping"]},
        {"at": 11.0, "click": ["gui/ClothesShopPanel/Shirts"]},
        {"at": 12.0, "click": ["gui/ClothesShopPanel/Right"]},
        {"at": 13.0, "click": ["gui/ClothesShopPanel/Wear"]},
        {"at": 14.0, "click": ["gui/ClothesShopPanel/Exit"]}]})",
                                10.0 + 16.0);
    EXPECT_EQ(shopped.summary.wornClothes, std::vector<std::string>{"shirt_red"}) << shopped.out;
    EXPECT_EQ(shopped.summary.shirt, "shirt_red");
    EXPECT_EQ(shopped.summary.hudPanel, "Game");
    EXPECT_EQ(shopped.summary.playerActivity, "on foot");
    ASSERT_TRUE(shopped.summary.money);
    const int left = *shopped.summary.money;

    const AppRun restarted = Play(R"({"steps": []})", 10.0 + 2.0);
    EXPECT_EQ(restarted.summary.shirt, "shirt_red") << restarted.out;
    ASSERT_TRUE(restarted.summary.money);
    EXPECT_EQ(*restarted.summary.money, left);
}

// North over the notes, then south past the start and the clothes shop into the skate shop's zone: its
// board is paid ($150 less than the same walk, from a fresh start, without buying) and the player is back
// on foot on the HUD.
TEST_F(ShopsPlaytest, TheSkateShopBehindTheStartSellsABoardForItsPrice) {
    const auto walk = [this](bool buy) {
        return Play(std::string(R"({"steps": [
            {"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 3.8, "axes": {"VerticalJoystick": -1}},
            {"at": 11.4, "axes": {"VerticalJoystick": 0}},
            {"at": 11.5, "press": ["StartShopping"]},)") +
                        (buy ? R"({"at": 12.5, "click": ["gui/SkateShopPanel/Buy"]},)" : "") +
                        R"({"at": 13.5, "click": ["gui/SkateShopPanel/Exit"]}]})",
                    10.0 + 15.0, buy ? "bought" : "looked");
    };
    const AppRun looked = walk(false);
    const AppRun bought = walk(true);
    ASSERT_TRUE(looked.summary.money && bought.summary.money) << bought.out;
    EXPECT_GE(*looked.summary.money, 150);
    EXPECT_EQ(*bought.summary.money, *looked.summary.money - 150) << bought.out;
    EXPECT_EQ(bought.summary.hudPanel, "Game");
    EXPECT_EQ(bought.summary.playerActivity.rfind("on foot", 0), 0u) << bought.summary.playerActivity;
}

// The menu's shops: money from the city's sidewalk, back to the menu; the shops popup opens the dog shop
// and its back returns, then the gun shop on the stage's row, whose first article (the pistol) is bought;
// the exit leaves to the main buttons, and Escape then asks before quitting.
TEST_F(ShopsPlaytest, TheMenusShopsPopupOpensTheDogAndGunShopsAndEscapeAsksBeforeQuitting) {
    const AppRun run = Play(R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 4.8, "axes": {"VerticalJoystick": 0}},
        {"at": 6.5, "press": ["Pause"]}, {"at": 7.5, "click": ["gui/PausePanel/Menu"]},
        {"at": 12.0, "click": ["Canvas/MainButtons/Shops"]},
        {"at": 12.5, "click": ["Canvas/MainButtons/ShopsPopup/Dogs"]},
        {"at": 13.5, "click": ["Canvas/DogShop/Back"]},
        {"at": 14.5, "click": ["Canvas/MainButtons/ShopsPopup/Guns"]},
        {"at": 15.5, "click": ["Canvas/GunShopPanel/Buy"]},
        {"at": 16.5, "click": ["Canvas/GunShopPanel/Exit"]},
        {"at": 17.5, "press": ["Pause"]}]})",
                            10.0 + 20.0);
    EXPECT_EQ(run.summary.scene, city::CityApp::MenuScene);
    EXPECT_EQ(run.summary.ownedGuns, std::vector<std::string>{"Pistol"}) << run.out;
    ASSERT_TRUE(run.summary.money);
    EXPECT_EQ(*run.summary.money, 600 - 500);
    EXPECT_EQ(run.summary.hudPanel, "ExitGame");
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
