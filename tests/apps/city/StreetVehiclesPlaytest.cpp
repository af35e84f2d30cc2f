// Playtests of the bikes and boards on the real generated city, headless, read back from the end summary.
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

}  // namespace
}  // namespace city::test
