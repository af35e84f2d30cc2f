// Playtests of the bikes and boards on the real generated city, headless, read back from the end summary.
// (One seed for all three: its traffic keeps out of these rides.)
// A short walk west from the start takes the player to the bicycle parked on the park's lawn; he mounts it,
// rides it west across the lawn and the street beyond, more than 50 m, with the camera behind, and gets off.
#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

using engine::Vector3;

// The bicycle stands facing west 7.5 m west of the start; a two-second walk ends at its left handle. The
// keys that walk the player are the pedals on a bicycle.
const char* kRide = R"({"steps": [
    {"at": 4, "axes": {"HorizontalJoystick": -1}},
    {"at": 6.05, "axes": {"HorizontalJoystick": 0}},
    {"at": 7, "press": ["Vehicle"]},
    {"at": 9, "axes": {"VerticalJoystick": 1}},
    {"at": 15.5, "axes": {"VerticalJoystick": 0}},
    {"at": 19, "press": ["Vehicle"]}]})";

// The skateboard stands facing west 5 m west and 3 m north of the start, toward the skatepark; a walk
// north-west ends at its tail. He pushes off, carves left and back right onto his line, rides up the
// skatepark's kicker and jumps off its lip.
const char* kSkate = R"({"steps": [
    {"at": 4, "axes": {"HorizontalJoystick": -1, "VerticalJoystick": 0.67}},
    {"at": 5.4, "axes": {"HorizontalJoystick": 0, "VerticalJoystick": 0}},
    {"at": 6.5, "press": ["Vehicle"]},
    {"at": 9, "axes": {"VerticalJoystick": 1}},
    {"at": 10, "axes": {"VerticalJoystick": 1, "HorizontalJoystick": -1}},
    {"at": 10.2, "axes": {"VerticalJoystick": 1, "HorizontalJoystick": 1}},
    {"at": 10.6, "axes": {"VerticalJoystick": 1, "HorizontalJoystick": 0}},
    {"at": 11.65, "press": ["VehicleJump"]},
    {"at": 12.5, "axes": {"VerticalJoystick": 0}}]})";

// The motorbike stands at the curb just north of the start, facing north; a step north-east reaches its
// handle. He rides north up the street, leans into a right turn across it and runs into the wall of the
// building beyond.
const char* kMotorbike = R"({"steps": [
    {"at": 4, "axes": {"HorizontalJoystick": 1, "VerticalJoystick": 1}},
    {"at": 4.6, "axes": {"HorizontalJoystick": 0, "VerticalJoystick": 0}},
    {"at": 6, "press": ["Vehicle"]},
    {"at": 9, "axes": {"VerticalJoystick": 1}},
    {"at": 11, "axes": {"VerticalJoystick": 1, "HorizontalJoystick": 1}},
    {"at": 16, "axes": {"VerticalJoystick": 0, "HorizontalJoystick": 0}}]})";

class StreetVehiclesPlaytest : public CityAppFixture {
protected:
    city::CitySummary At(const char* script, double inScene) {
        // A seed whose traffic leaves the street west of the park clear when he crosses it.
        const AppRun run = Run({"--menu-start", "--seconds", std::to_string(10.0 + inScene), "--seed", "4",
                                "--input", Write("ride.json", script)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        EXPECT_TRUE(run.summary.playerPosition && run.summary.cameraPosition) << inScene;
        return run.summary;
    }
};

TEST_F(StreetVehiclesPlaytest, ThePlayerRidesTheParkedBicycleFiftyMetresAndGetsOff) {
    const Vector3 start = PlayerStart();

    const city::CitySummary seated = At(kRide, 8.5);
    ASSERT_TRUE(seated.playerPosition);
    EXPECT_EQ(seated.playerActivity, "on bicycle");
    EXPECT_EQ(seated.playerVehicle, "Bicycle");
    EXPECT_EQ(seated.hudPanel, "Bicycle");
    EXPECT_LT((*seated.playerPosition - (start + Vector3(-7.5f, 0, 0.7f))).magnitude(), 1.5f);

    // Riding west: well on the way, the camera behind him (east) and above.
    const city::CitySummary riding = At(kRide, 14);
    ASSERT_TRUE(riding.playerPosition && riding.cameraPosition);
    EXPECT_EQ(riding.playerActivity, "on bicycle");
    EXPECT_LT(riding.playerPosition->x, start.x - 25.0f);
    EXPECT_LT(std::abs(riding.playerPosition->z - start.z), 3.0f) << "he kept his line across the lawn";
    EXPECT_GT(riding.cameraPosition->x - riding.playerPosition->x, 2.5f);
    EXPECT_GT(riding.cameraPosition->y - riding.playerPosition->y, 1.0f);

    // Off the bicycle, on foot, more than 50 m from where he got on, unhurt.
    const city::CitySummary off = At(kRide, 22);
    ASSERT_TRUE(off.playerPosition && off.playerHealth);
    EXPECT_EQ(off.playerActivity, "on foot");
    EXPECT_EQ(off.playerVehicle, "none");
    EXPECT_EQ(off.hudPanel, "Game");
    EXPECT_GT(seated.playerPosition->x - off.playerPosition->x, 50.0f);
    EXPECT_EQ(*off.playerHealth, *seated.playerHealth);
}

TEST_F(StreetVehiclesPlaytest, ASkateboardPushesCarvesAndJumpsOffTheSkateparksKickerAndLands) {
    const Vector3 start = PlayerStart();
    const float line = start.z + 3.0f;
    const float rolling = start.y + 0.12f;  // the skatepark's floor under the board, the rider on the deck

    const city::CitySummary seated = At(kSkate, 8.5);
    ASSERT_TRUE(seated.playerPosition);
    EXPECT_EQ(seated.playerActivity, "on skateboard");
    EXPECT_EQ(seated.playerVehicle, "Skateboard");
    EXPECT_EQ(seated.hudPanel, "Bicycle");

    // Pushed off and carved back onto his line toward the kicker, the camera following behind.
    const city::CitySummary rolled = At(kSkate, 11.2);
    ASSERT_TRUE(rolled.playerPosition && rolled.cameraPosition);
    EXPECT_LT(rolled.playerPosition->x, start.x - 12.0f);
    EXPECT_LT(std::abs(rolled.playerPosition->z - line), 1.0f);
    EXPECT_GT(rolled.cameraPosition->x - rolled.playerPosition->x, 3.0f);
    EXPECT_LT(std::abs(rolled.cameraPosition->z - rolled.playerPosition->z), 1.0f);

    // Off the kicker's lip (0.5 m high, 17.4 m west of the start), high in the air, the camera behind.
    const city::CitySummary flying = At(kSkate, 12.0);
    ASSERT_TRUE(flying.playerPosition && flying.cameraPosition);
    EXPECT_EQ(flying.playerActivity, "on skateboard");
    EXPECT_LT(flying.playerPosition->x, start.x - 17.4f);
    EXPECT_GT(flying.playerPosition->y - rolling, 0.7f);
    EXPECT_GT(flying.cameraPosition->x - flying.playerPosition->x, 3.0f);

    // Landed on the floor beyond, still riding, unhurt.
    const city::CitySummary landed = At(kSkate, 13.0);
    ASSERT_TRUE(landed.playerPosition && landed.playerHealth);
    EXPECT_EQ(landed.playerActivity, "on skateboard");
    EXPECT_LT(landed.playerPosition->x, flying.playerPosition->x);
    EXPECT_LT(std::abs(landed.playerPosition->y - rolling), 0.2f);
    EXPECT_EQ(*landed.playerHealth, *seated.playerHealth);
}

TEST_F(StreetVehiclesPlaytest, AMotorbikeLeansIntoATurnAndACrashIntoAWallThrowsTheRiderOff) {
    const Vector3 start = PlayerStart();

    const city::CitySummary seated = At(kMotorbike, 8.5);
    ASSERT_TRUE(seated.playerPosition);
    EXPECT_EQ(seated.playerActivity, "on motorbike");
    EXPECT_EQ(seated.playerVehicle, "Motorbike");
    EXPECT_EQ(seated.hudPanel, "Vehicle");

    // Up the street, fast, the camera behind him.
    const city::CitySummary north = At(kMotorbike, 11);
    ASSERT_TRUE(north.playerPosition && north.cameraPosition);
    EXPECT_GT(north.playerPosition->z - seated.playerPosition->z, 6.0f);
    EXPECT_LT(std::abs(north.playerPosition->x - seated.playerPosition->x), 1.0f);
    EXPECT_GT(north.playerPosition->z - north.cameraPosition->z, 3.0f);

    // Turned right across the street, still riding.
    const city::CitySummary turning = At(kMotorbike, 13);
    ASSERT_TRUE(turning.playerPosition);
    EXPECT_EQ(turning.playerActivity, "on motorbike");
    EXPECT_GT(turning.playerPosition->x - north.playerPosition->x, 4.0f);

    // Into the wall of the block east of the street: thrown off, a ragdoll by the wall.
    const city::CitySummary crashed = At(kMotorbike, 14.5);
    ASSERT_TRUE(crashed.playerPosition);
    EXPECT_EQ(crashed.playerActivity, "knocked down");
    EXPECT_EQ(crashed.playerVehicle, "none");
    EXPECT_EQ(crashed.hudPanel, "Game");
    EXPECT_GT(crashed.playerPosition->x - start.x, 10.0f);
}

}  // namespace
}  // namespace city::test
