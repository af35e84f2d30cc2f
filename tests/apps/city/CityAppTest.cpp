// The game app run as the command runs it: the boot from the splash into the game scene, determinism for
// a seed and an input script, the offline splash, and clear refusals of broken content and scripts.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "apps/city/CityApp.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/apps/city/CityAppFixture.h"

namespace {

using city::CityApp;
using city::test::AppRun;
using city::test::PlayerStart;
using CityAppTest = city::test::CityAppFixture;

const char* kWalk = R"({"steps": [
    {"at": 0.5, "axes": {"VerticalJoystick": 1}},
    {"at": 3, "hold": ["RunFast"]},
    {"at": 6, "press": ["Jump"]},
    {"at": 8, "release": ["RunFast"], "axes": {"VerticalJoystick": 0, "HorizontalLook": 1}},
    {"at": 9, "axes": {"HorizontalLook": 0}}]})";

TEST_F(CityAppTest, BootsIntoTheGameSceneWhereThePlayerWalksForwardOnTheGround) {
    // Forward on the stick from half a second into the game scene: the camera looks north.
    const std::string script =
        Write("forward.json", R"({"steps": [{"at": 0.5, "axes": {"VerticalJoystick": 1}}]})");
    const AppRun run = Run({"--menu-start", "--seconds", "20.1", "--input", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.summary.scene, CityApp::GameScene);
    EXPECT_GE(run.summary.gameSceneSeconds, 10.0 - 1e-3);
    EXPECT_NEAR(run.summary.gameSeconds, 20.1, 0.011);
    // The splash and the menu run at the ads manager's 50 frames a second, the game scene at 45.
    EXPECT_EQ(run.summary.frames, 955);
    EXPECT_TRUE(run.summary.money.has_value());
    // Each scene load shows as a finished bar, the game scene last.
    const size_t splash = run.out.find("loading splpage [");
    const size_t menu = run.out.find("loading Menu [");
    const size_t game = run.out.find("loading SmallCity (Simple) [##############################] 100%");
    EXPECT_NE(splash, std::string::npos) << run.out;
    EXPECT_LT(splash, menu);
    EXPECT_LT(menu, game);
    EXPECT_NE(game, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("scene         SmallCity (Simple)\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("state digest  "), std::string::npos);
    EXPECT_NE(run.out.find("frame cost    median "), std::string::npos);
    EXPECT_NE(run.out.find("player        position ("), std::string::npos) << run.out;
    // Walking north along the sidewalk he picks up the three notes of $200 lying there.
    EXPECT_NE(run.out.find(", health 500, money 600, wanted level 0"), std::string::npos) << run.out;
    EXPECT_TRUE(run.err.empty()) << run.err;

    // About 9.5 s at the walking speed of 4 m/s, straight ahead, down into the street and up the next curb.
    ASSERT_TRUE(run.summary.playerPosition);
    const engine::Vector3 start = PlayerStart();
    const engine::Vector3 end = *run.summary.playerPosition;
    EXPECT_NEAR(end.z - start.z, 37.0f, 3.0f);
    EXPECT_NEAR(end.x, start.x, 0.5f);
    EXPECT_GT(end.y, -0.05f);
    EXPECT_LT(end.y, 0.3f);
    EXPECT_LT(std::abs(end.x), 200.0f);
    EXPECT_LT(std::abs(end.z), 200.0f);
    ASSERT_TRUE(run.summary.playerHealth);
    EXPECT_EQ(*run.summary.playerHealth, 500.0f);
}

// The summary without the frame cost, which is the machine's.
std::string PlayedOut(const AppRun& run) {
    std::string text = run.summary.ToText();
    return text.substr(0, text.find("frame cost"));
}

// The navigation meshes cached under the cache folder.
int CachedMeshes(const std::filesystem::path& cache) {
    int n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cache))
        n += e.path().filename().string().starts_with("navmesh-");
    return n;
}

TEST_F(CityAppTest, TheSameSeedAndInputGiveTheSameEndState) {
    // The first run bakes the city's navigation mesh into a cache folder of its own (as on a fresh
    // machine), the later ones read it back.
    const std::filesystem::path cache = folder / "cache";
    std::filesystem::create_directories(cache);
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const std::string savedCacheHome = cacheHome ? cacheHome : "";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    struct Restore {
        std::string value;
        bool was;
        ~Restore() { was ? setenv("XDG_CACHE_HOME", value.c_str(), 1) : unsetenv("XDG_CACHE_HOME"); }
    } restore{savedCacheHome, cacheHome != nullptr};

    const std::string script = Write("walk.json", kWalk);
    const AppRun first = Run({"--menu-start", "--seconds", "14", "--seed", "7", "--input", script});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.summary.scene, CityApp::GameScene);
    EXPECT_EQ(CachedMeshes(cache), 1);
    // A run in between that shoots (heard by everybody around) and drives leaves nothing behind for the
    // next run in the same process.
    std::string shots;
    for (double at = 1.0; at < 4.0; at += 0.5)
        shots += R"(, {"at": )" + std::to_string(at) + R"(, "press": ["Attack"]})";
    const std::string other = Write("other.json", R"({"steps": [{"at": 0.5, "press": ["SwitchWeapon"]})" +
                                                      shots + R"(, {"at": 5, "press": ["Vehicle"]}]})");
    const AppRun between = Run({"--menu-start", "--seconds", "22", "--seed", "3", "--input", other});
    ASSERT_EQ(between.status, 0) << between.err;
    const AppRun second = Run({"--menu-start", "--seconds", "14", "--seed", "7", "--input", script});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(first.summary.digest, second.summary.digest);
    EXPECT_EQ(PlayedOut(first), PlayedOut(second));
    // A run that stops elsewhere ends in another state.
    const AppRun shorter = Run({"--menu-start", "--seconds", "9", "--seed", "7", "--input", script});
    EXPECT_NE(shorter.summary.digest, first.summary.digest);
}

TEST_F(CityAppTest, OfflineTheSplashWaitsWithItsNetworkPopupAndTheLogGoesToItsFile) {
    const std::string log = (folder / "run.log").string();
    const AppRun run = Run({"--offline", "--menu-start", "--frames", "600", "--log", log});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.summary.scene, "splpage");
    EXPECT_EQ(run.summary.frames, 600);
    EXPECT_LT(run.summary.gameSceneSeconds, 0);
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty());
}

TEST_F(CityAppTest, BrokenContentIsNamedAndNothingRuns) {
    Write("content/scenes.json", R"({"scenes": ["splpage"]})");
    Write("content/Scenes/splpage.json",
          R"({"objects": [{"name": "Splash", "components": [{"type": "game::Nope"}]}]})");
    const AppRun run = Run({"--frames", "10"}, (folder / "content").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find("city: the content in '" + (folder / "content").string() + "' has problems:\n"),
              0u)
        << run.err;
    EXPECT_NE(run.err.find("Scenes/splpage.json"), std::string::npos) << run.err;
    // Each problem once.
    const std::string line =
        "error: Scenes/splpage.json: object 'Splash', field 'components[0]': unknown component type "
        "'game::Nope'\n";
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("game::Nope"), run.err.rfind("game::Nope")) << run.err;
    EXPECT_EQ(run.summary.frames, 0);

    // A number beyond a double is a data error like any other: named with its place, status 2.
    Write("content/Scenes/splpage.json", R"({"objects": [{"name": "Splash", "layer": 1e400}]})");
    const AppRun huge = Run({"--frames", "10"}, (folder / "content").string());
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(
        huge.err.find("error: Scenes/splpage.json: line 1, column 42: the number 1e400 is out of range"),
        std::string::npos)
        << huge.err;

    const AppRun missing = Run({"--frames", "10"}, (folder / "nowhere").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("scenes.json"), std::string::npos) << missing.err;
}

// Progress that cannot be saved at quit (another program holds the store's lock the whole run) is
// reported and fails the run; the frames meanwhile do not wait for the lock.
TEST_F(CityAppTest, ProgressThatCannotBeSavedAtQuitFailsTheRun) {
    const auto data = folder / "locked";
    { engine::PreferenceStore(data / "prefs.sqlite3").SetInt("SaveRoot>playerSave|Param:score", 1250); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A scene whose script records the first start in the store, as the game's scripts record progress.
    const auto content = folder / "content";
    Write("content/scenes.json", R"({"scenes": ["splpage"]})");
    Write("content/Scenes/splpage.json",
          R"({"objects": [{"name": "Start", "components": [{"type": "game::Poutac"}]}]})");
    std::filesystem::copy(std::filesystem::path(std::getenv("CITY_CONTENT")) / "Input", content / "Input");
    const AppRun run = Run({"--frames", "30"}, content.string(), "locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(run.status, 1) << run.err << run.out;
    EXPECT_EQ(run.summary.frames, 30);
    const std::string busy = "is busy (another program holds its lock)";
    EXPECT_NE(run.err.find(busy), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(busy), run.err.rfind(busy)) << "said once: " << run.err;
    EXPECT_NE(run.err.find("city: the progress of this run could not be saved to '" +
                           (data / "prefs.sqlite3").string() + "'"),
              std::string::npos)
        << run.err;
}

TEST_F(CityAppTest, ABrokenInputScriptOrCommandLineIsRefused) {
    const std::string script =
        Write("bad.json", R"({"steps": [{"at": 1, "press": ["Jump"]}, {"at": 2, "press": ["Fly2"]}]})");
    const AppRun run = Run({"--frames", "10", "--input", script});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(script + ": step 1, 'press': 'Fly2' is not a logical button"), std::string::npos)
        << run.err;

    const AppRun absent = Run({"--frames", "10", "--input", (folder / "none.json").string()});
    EXPECT_EQ(absent.status, 2);
    EXPECT_NE(absent.err.find("none.json: cannot be read"), std::string::npos) << absent.err;

    engine::Debug::SetConsoleEnabled(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(city::RunCity({"--frames", "ten"}), 2);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("city: --frames takes a whole number above 0, not 'ten'"), std::string::npos)
        << message;
    EXPECT_NE(message.find("usage: city"), std::string::npos);
}

}  // namespace
