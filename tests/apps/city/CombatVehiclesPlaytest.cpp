// Playtest of the tank and the mech parked on the park's lawn west of the start: scripted input on the real
// generated city, headless, read back from the end summary. The player walks west to the tank's handle, the
// Vehicle button seats him in it (the tank panel, the camera behind), he drives it ahead and gets out beside
// it; then, in another run, he walks on to the mech, which walks him north at its own pace once his dog,
// left behind, has gone (a dog walking to its spot beside him pushes the mech about until then).
#include <cmath>

#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

using engine::Vector3;

// A step south of the start, then west along the lawn between the bicycles and the gyroboards: the handle
// behind the tank is 15 m along, the one in front of the mech 30 m.
const char* kTank = R"({"steps": [
    {"at": 1, "axes": {"VerticalJoystick": -1}},
    {"at": 1.3, "axes": {"VerticalJoystick": 0, "HorizontalJoystick": -1}},
    {"at": 5.45, "axes": {"HorizontalJoystick": 0}},
    {"at": 6, "press": ["Vehicle"]},
    {"at": 7, "axes": {"VerticalJoystick": 1}},
    {"at": 8, "axes": {"VerticalJoystick": 0}},
    {"at": 10, "press": ["Vehicle"]}]})";
const char* kMech = R"({"steps": [
    {"at": 1, "axes": {"VerticalJoystick": -1}},
    {"at": 1.3, "axes": {"VerticalJoystick": 0, "HorizontalJoystick": -1}},
    {"at": 9.3, "axes": {"HorizontalJoystick": 0}},
    {"at": 9.9, "press": ["Vehicle"]},
    {"at": 14.5, "axes": {"VerticalJoystick": 1}},
    {"at": 16.5, "axes": {"VerticalJoystick": 0}}]})";

class CombatVehiclesPlaytest : public CityAppFixture {
protected:
    city::CitySummary At(const char* script, double inScene) {
        const AppRun run = Run({"--menu-start", "--seconds", std::to_string(10.0 + inScene), "--seed", "2",
                                "--input", Write("combat.json", script)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.summary.playerPosition && run.summary.cameraPosition) << inScene;
        return run.summary;
    }
};

TEST_F(CombatVehiclesPlaytest, ThePlayerBoardsTheParkedTankDrivesItAheadAndGetsOutBesideIt) {
    const city::CitySummary seated = At(kTank, 6.5);
    ASSERT_TRUE(seated.playerPosition && seated.cameraPosition);
    EXPECT_EQ(seated.playerActivity, "in tank");
    EXPECT_EQ(seated.playerVehicle, "Tank");
    EXPECT_EQ(seated.hudPanel, "Tank");
    EXPECT_GT(seated.playerPosition->y, PlayerStart().y + 1.0f) << "up in the turret";

    const city::CitySummary driven = At(kTank, 9.9);
    ASSERT_TRUE(driven.playerPosition);
    EXPECT_EQ(driven.playerActivity, "in tank");
    EXPECT_GT(seated.playerPosition->z - driven.playerPosition->z, 4.0f) << "a second on the pedal";
    ASSERT_TRUE(driven.cameraPosition);
    EXPECT_GT(driven.cameraPosition->z - driven.playerPosition->z, 5.0f)
        << "the camera behind a tank facing south";
    EXPECT_LT(std::abs(driven.playerPosition->x - seated.playerPosition->x), 1.5f);

    const city::CitySummary out = At(kTank, 11);
    ASSERT_TRUE(out.playerPosition);
    EXPECT_EQ(out.playerActivity, "on foot");
    EXPECT_EQ(out.playerVehicle, "none");
    EXPECT_EQ(out.hudPanel, "Game");
    EXPECT_LT(std::abs(out.playerPosition->y - PlayerStart().y), 0.3f) << "on the lawn beside it";
    EXPECT_LT((*out.playerPosition - *driven.playerPosition).magnitude(), 4.0f);
}

TEST_F(CombatVehiclesPlaytest, TheMechWalksThePlayerNorthAtItsPace) {
    const city::CitySummary seated = At(kMech, 14.4);
    ASSERT_TRUE(seated.playerPosition);
    EXPECT_EQ(seated.playerActivity, "in mech");
    EXPECT_EQ(seated.playerVehicle, "Mech");
    EXPECT_EQ(seated.hudPanel, "Mech");

    const city::CitySummary walked = At(kMech, 16.5);
    ASSERT_TRUE(walked.playerPosition);
    EXPECT_GT(walked.playerPosition->z - seated.playerPosition->z, 10.0f) << "7 m/s for two seconds";
    EXPECT_LT(std::abs(walked.playerPosition->x - seated.playerPosition->x), 1.5f) << "straight ahead";
}

}  // namespace
}  // namespace city::test
