// The example input scripts in examples/ played on the real generated city as the README runs them
// (`--menu-start --seconds 30 --input examples/NAME.json`): each is accepted, plays without an error, and
// leaves the player where its moves take him.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "engine/data/ContentRoot.h"
#include "tests/apps/city/CityAppFixture.h"

namespace {

using city::test::AppRun;
using engine::Vector3;

std::filesystem::path ExamplesFolder() {
    return (engine::ContentRoot() / ".." / "examples").lexically_normal();
}

float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// What each script does to the player, from where he starts to where the run ends.
const std::map<std::string, std::function<void(const Vector3& start, const Vector3& end)>>& Expectations() {
    static const std::map<std::string, std::function<void(const Vector3&, const Vector3&)>> table = {
        // Ahead (north, where the camera looks) at a walk, a run, a walk with a jump, on after a turn.
        {"walk",
         [](const Vector3& start, const Vector3& end) {
             EXPECT_GT(Flat(start, end), 30.0f);
             EXPECT_GT(end.z - start.z, 20.0f);
         }},
        // The vehicle button seats him in the car parked behind the start (facing south), the stick drives
        // it down the street and brakes, the button gets him out beside it.
        {"drive",
         [](const Vector3& start, const Vector3& end) {
             EXPECT_GT(start.z - end.z, 50.0f);
             EXPECT_LT(std::abs(end.x - start.x), 3.0f);
         }},
        // Punches, kicks and a jump attack: the blows carry him a step ahead, no further.
        {"fight",
         [](const Vector3& start, const Vector3& end) {
             EXPECT_GT(end.z - start.z, 0.3f);
             EXPECT_LT(Flat(start, end), 3.0f);
         }},
    };
    return table;
}

TEST(ExampleScripts, EveryShippedScriptHasItsPlaytest) {
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(ExamplesFolder()))
        if (entry.path().extension() == ".json")
            shipped.insert(entry.path().stem().string());
    std::set<std::string> tested;
    for (const auto& [name, check] : Expectations())
        tested.insert(name);
    EXPECT_EQ(shipped, tested);
}

class ExampleScript : public city::test::CityAppFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ExampleScript, PlaysOnTheCity) {
    const std::string script = (ExamplesFolder() / (GetParam() + ".json")).string();
    const AppRun run = Run({"--menu-start", "--seconds", "30", "--input", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(run.summary.scene, city::CityApp::GameScene);
    EXPECT_GT(run.summary.gameSceneSeconds, 19.0);
    ASSERT_TRUE(run.summary.playerPosition && run.summary.playerHealth);
    EXPECT_GT(*run.summary.playerHealth, 0.0f);
    const Vector3 end = *run.summary.playerPosition;
    // On his feet on the street or a sidewalk, inside the city.
    EXPECT_GT(end.y, -0.05f);
    EXPECT_LT(end.y, 0.3f);
    EXPECT_LT(std::abs(end.x), 200.0f);
    EXPECT_LT(std::abs(end.z), 200.0f);
    Expectations().at(GetParam())(city::test::PlayerStart(), end);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleScript, ::testing::Values("walk", "drive", "fight"),
                         [](const auto& info) { return info.param; });

}  // namespace
