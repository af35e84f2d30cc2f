// Playtest of the road from the start to a drive: scripted input on the real generated city, headless, read
// back from the end summary. The Vehicle button takes the player to the car parked behind his start, he sits
// in it, the camera and the vehicle panel follow, he drives it more than 100 m down the street with the
// keys that walk him, brakes, stops and gets out.
#include <cmath>

#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

using engine::Vector3;

// The car is parked 10 m behind the start at the curb of the lane beside his sidewalk, facing south; the
// keys that walk the player are the pedals in a car.
const char* kDrive = R"({"steps": [
    {"at": 4, "press": ["Vehicle"]},
    {"at": 12, "axes": {"VerticalJoystick": 1}},
    {"at": 22, "axes": {"VerticalJoystick": -1}},
    {"at": 23.3, "axes": {"VerticalJoystick": 0}},
    {"at": 26, "press": ["Vehicle"]}]})";

class DrivingPlaytest : public CityAppFixture {
protected:
    // The summary `inScene` seconds into the game scene.
    city::CitySummary At(double inScene) {
        // A seed whose pedestrians and riders, who come and go around him, stay off his way down the street.
        const AppRun run = Run({"--menu-start", "--seconds", std::to_string(10.0 + inScene), "--seed", "5",
                                "--input", Write("drive.json", kDrive)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        EXPECT_TRUE(run.summary.playerPosition && run.summary.cameraPosition) << inScene;
        return run.summary;
    }
};

TEST_F(DrivingPlaytest, TheVehicleButtonSeatsThePlayerInTheParkedCarHeDrivesStopsAndLeaves) {
    const Vector3 parked = PlayerStart() + Vector3(2.7f, -0.15f, -10);

    // Seated in the parked car, still by its place: the vehicle panel is up and the camera looks over the
    // car's back (north of a car facing south).
    const city::CitySummary seated = At(11);
    ASSERT_TRUE(seated.playerPosition && seated.cameraPosition);
    EXPECT_EQ(seated.playerActivity, "driving");
    EXPECT_EQ(seated.hudPanel, "Vehicle");
    EXPECT_LT((*seated.playerPosition - parked).magnitude(), 3.5f);
    EXPECT_GT(seated.cameraPosition->z - seated.playerPosition->z, 4.0f);
    EXPECT_GT(seated.cameraPosition->y - seated.playerPosition->y, 1.0f);

    // Ten seconds on the pedal, then the brake: more than 100 m down the street, and standing still.
    const city::CitySummary braked = At(24);
    const city::CitySummary stopped = At(25.5);
    ASSERT_TRUE(braked.playerPosition && stopped.playerPosition);
    EXPECT_EQ(stopped.playerActivity, "driving");
    EXPECT_GT(parked.z - stopped.playerPosition->z, 100.0f);
    // A straight drive drifts sideways a few metres over its 120 m.
    EXPECT_LT(std::abs(stopped.playerPosition->x - parked.x), 4.5f) << "he kept to the street";
    EXPECT_LT((*stopped.playerPosition - *braked.playerPosition).magnitude(), 0.2f);
    EXPECT_GT(stopped.cameraPosition->z - stopped.playerPosition->z, 4.0f) << "the camera followed the car";

    // Out of the car: on foot beside it, unhurt, the on-foot panel back.
    const city::CitySummary out = At(30);
    ASSERT_TRUE(out.playerPosition && out.playerHealth);
    EXPECT_EQ(out.playerActivity, "on foot");
    EXPECT_EQ(out.hudPanel, "Game");
    EXPECT_LT((*out.playerPosition - *stopped.playerPosition).magnitude(), 3.0f);
    EXPECT_EQ(*out.playerHealth, *seated.playerHealth);
}

}  // namespace
}  // namespace city::test
