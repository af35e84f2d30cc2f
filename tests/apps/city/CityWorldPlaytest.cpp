// Playtests of the world around the player on the real generated city: its edge, what lies in the
// streets to pick up and to fight.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/apps/city/CityAppFixture.h"

namespace {

using city::test::AppRun;
using city::test::PlayerStart;
using CityWorldPlaytest = city::test::CityAppFixture;

TEST_F(CityWorldPlaytest, RunningTowardTheEdgeEndsAtTheCityWallOnTheGround) {
    // North along the park's sidewalk and on up the street until the wall stops him.
    const std::string script = Write("north.json", R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}, "hold": ["RunFast"]}]})");
    // A seed whose pedestrians, who come and go around him, stay off his way north.
    const AppRun run = Run({"--menu-start", "--seconds", "100", "--seed", "2", "--input", script});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.summary.playerPosition);
    const engine::Vector3 start = PlayerStart();
    const engine::Vector3 end = *run.summary.playerPosition;
    EXPECT_GT(end.z, 190.0f) << "he ran to the edge";
    EXPECT_LT(end.z, 200.0f) << "the wall stood";
    // People standing on the sidewalk may turn him aside on the way.
    EXPECT_NEAR(end.x, start.x, 10.0f);
    EXPECT_GT(end.y, -0.05f);
    EXPECT_LT(end.y, 0.5f);
    ASSERT_TRUE(run.summary.playerHealth);
    EXPECT_GT(*run.summary.playerHealth, 0.0f);
}

}  // namespace

namespace {

TEST_F(CityWorldPlaytest, MoneyPickedUpBesideTheStartIsKeptInTheStoreForTheNextRun) {
    // South along the park's sidewalk, over the money, the heal box, the pistol and the armor lying there.
    const std::string script = Write("south.json", R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": -1}},
        {"at": 5.5, "axes": {"VerticalJoystick": 0}}]})");
    const AppRun run = Run({"--menu-start", "--seconds", "18", "--input", script}, "", "store");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(run.summary.money && run.summary.playerPosition);
    EXPECT_EQ(*run.summary.money, 250);
    EXPECT_LT(run.summary.playerPosition->z, PlayerStart().z - 17.0f);
    EXPECT_TRUE(run.err.empty()) << run.err;

    // The next run starts with it.
    const AppRun next = Run({"--menu-start", "--seconds", "14"}, "", "store");
    ASSERT_EQ(next.status, 0) << next.err;
    ASSERT_TRUE(next.summary.money);
    EXPECT_EQ(*next.summary.money, 250);
}

// Each blow lands on one of the two people standing beside the start, who is hurt and keeps standing:
// fists on the one down the sidewalk south, walked into backwards; the pistol picked up on the way south,
// then, back north and a step to the west, its whole clip at the one ahead of the start.
TEST_F(CityWorldPlaytest, FistsAndAPistolHurtThePeopleStandingBesideTheStart) {
    std::string punches, shots;
    for (double at = 7.0; at < 11.5; at += 0.5)
        punches += R"(, {"at": )" + std::to_string(at) + R"(, "press": ["Attack"]})";
    for (double at = 12.0; at < 20.0; at += 0.5)
        shots += R"(, {"at": )" + std::to_string(at) + R"(, "press": ["Attack"]})";
    const struct {
        const char* name;
        std::string script;
    } cases[] = {
        {"fists", R"({"steps": [{"at": 0.5, "axes": {"VerticalJoystick": -1}},
                   {"at": 6.5, "axes": {"VerticalJoystick": 0}})" +
                      punches + "]}"},
        {"pistol", R"({"steps": [{"at": 0.5, "axes": {"VerticalJoystick": -1}},
                    {"at": 4.6, "axes": {"VerticalJoystick": 1}}, {"at": 8.6, "axes": {"VerticalJoystick": 0}},
                    {"at": 9.5, "axes": {"HorizontalJoystick": -1}}, {"at": 10.2, "axes": {"HorizontalJoystick": 0}},
                    {"at": 11, "press": ["SwitchWeapon"]})" +
                       shots + "]}"},
    };
    const AppRun calm = Run({"--menu-start", "--seconds", "12"});
    ASSERT_EQ(calm.status, 0) << calm.err;
    EXPECT_EQ(calm.summary.npcHumansHurt, 0);
    for (const auto& c : cases) {
        const AppRun run = Run(
            {"--menu-start", "--seconds", "32", "--input", Write(std::string(c.name) + ".json", c.script)});
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.summary.npcHumansHurt, 1) << c.name;
        // The standing people live on (the pedestrians around the player come and go with the spawner).
        EXPECT_GE(run.summary.npcHumans, calm.summary.npcHumans) << c.name;
        EXPECT_EQ(run.summary.money, 250) << c.name << ": the money on the way south";
    }
}

}  // namespace
