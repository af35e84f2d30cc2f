// Playtests of the player's side of the game: scripted input on the real generated city, headless, read
// back from the end summary as a player would see it: the camera following, running and gliding at sane
// speeds, a climb and a glide from a roof, the rope, pausing, the way back to the menu and the character
// choice, flight and the HUD, and screenshots of it all.
#include <cmath>
#include <set>
#include <vector>

#include "engine/viewer/PngFile.h"
#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

using engine::Vector3;

float Horizontal(const Vector3& v) {
    return Vector3(v.x, 0, v.z).magnitude();
}

bool InTheCity(const Vector3& p) {
    return std::abs(p.x) < 200.0f && std::abs(p.z) < 200.0f && p.y > -0.5f;
}

class PlayerPlaytest : public CityAppFixture {
protected:
    // A run of the script from the game scene's start, `seconds` of game time in all.
    AppRun Play(const std::string& script, double seconds, std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--menu-start", "--seconds", std::to_string(seconds), "--input",
                                         Write("script.json", script)};
        args.insert(args.end(), more.begin(), more.end());
        AppRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        return run;
    }
};

// Walking north, turning right, then left past north, then back: the camera keeps behind the player at its
// orbit's distance.
TEST_F(PlayerPlaytest, TheCameraStaysBehindThePlayerAsHeWalksAndTurns) {
    const char* script = R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}},
        {"at": 3, "axes": {"HorizontalLook": 1}}, {"at": 4, "axes": {"HorizontalLook": 0}},
        {"at": 8, "axes": {"HorizontalLook": -1}}, {"at": 10, "axes": {"HorizontalLook": 0}},
        {"at": 12, "axes": {"HorizontalLook": 1}}, {"at": 13, "axes": {"HorizontalLook": 0}}]})";
    const Vector3 start = PlayerStart();
    for (double inScene : {6.0, 20.0}) {
        // A seed whose parked cars and traffic leave the curb behind him clear (the camera would close in).
        const AppRun run = Play(script, 10.0 + inScene, {"--seed", "3"});
        ASSERT_TRUE(run.summary.playerPosition && run.summary.cameraPosition);
        const Vector3 player = *run.summary.playerPosition;
        const Vector3 camera = *run.summary.cameraPosition;
        EXPECT_EQ(run.summary.playerActivity, "on foot");
        EXPECT_TRUE(InTheCity(player));
        EXPECT_GT(player.z - start.z, inScene * 2.0) << "he walked on north";
        const float behind = Horizontal(player - camera);
        EXPECT_GT(behind, 3.0f) << inScene;
        EXPECT_LT(behind, 6.5f) << inScene;
        EXPECT_GT(camera.y - player.y, 0.3f);
        EXPECT_LT(camera.y - player.y, 4.0f);
        EXPECT_LT(camera.z, player.z - 2.0f) << "the camera is south of a player walking north";
    }
}

// Sprinting north with a turn to the right and back: the camera keeps up at its orbit's distance.
TEST_F(PlayerPlaytest, TheCameraKeepsUpWithASprintAndItsTurns) {
    const char* script = R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 1, "hold": ["RunFast"]},
        {"at": 3, "axes": {"HorizontalLook": 0.5}}, {"at": 3.5, "axes": {"HorizontalLook": -0.5}},
        {"at": 4, "axes": {"HorizontalLook": 0}}]})";
    const Vector3 start = PlayerStart();
    const AppRun run = Play(script, 10.0 + 7.0);
    ASSERT_TRUE(run.summary.playerPosition && run.summary.cameraPosition);
    const Vector3 player = *run.summary.playerPosition;
    const Vector3 camera = *run.summary.cameraPosition;
    EXPECT_EQ(run.summary.playerActivity, "on foot");
    EXPECT_GT(Horizontal(player - start), 30.0f) << "he sprinted";
    const float behind = Horizontal(player - camera);
    EXPECT_GT(behind, 3.0f);
    EXPECT_LT(behind, 6.5f);
    EXPECT_LT(camera.z, player.z - 2.0f) << "the camera is behind a player sprinting north";
}

// A sprinting jump glides after its top; landing with the stick held, he walks on at walking speed and
// stays in the city.
TEST_F(PlayerPlaytest, ARunningJumpGlidesAndLandsAtASaneSpeed) {
    const char* script = R"({"steps": [
        {"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 1, "hold": ["RunFast"]},
        {"at": 3, "press": ["Jump"]}, {"at": 7, "release": ["RunFast"]}]})";
    const Vector3 start = PlayerStart();
    const AppRun run = Play(script, 10.0 + 12.0);
    ASSERT_TRUE(run.summary.playerPosition);
    const Vector3 end = *run.summary.playerPosition;
    EXPECT_EQ(run.summary.playerActivity, "on foot");
    EXPECT_TRUE(InTheCity(end));
    EXPECT_LT(end.y, 1.0f);
    // About 2.5 s at 7 m/s, a jump and glide of some tens of metres, then a walk of 5 s at 4 m/s.
    EXPECT_GT(end.z - start.z, 40.0f);
    EXPECT_LT(end.z - start.z, 120.0f);
    EXPECT_LT(std::abs(end.x - start.x), 10.0f);
    ASSERT_TRUE(run.summary.playerHealth);
    EXPECT_GT(*run.summary.playerHealth, 0.0f);
}

// Turned east toward the climbable building beside the start and looking up a little (to hit the wall at
// head height, not at its foot), the rope pulls the player to its wall and he climbs on from there.
TEST_F(PlayerPlaytest, TheRopeShotAtAWallPullsThePlayerOntoIt) {
    const char* script = R"({"steps": [
        {"at": 0.5, "axes": {"HorizontalLook": 1}}, {"at": 5.2, "axes": {"HorizontalLook": 0, "VerticalLook": 1}},
        {"at": 5.6, "axes": {"VerticalLook": 0}}, {"at": 6, "press": ["Rope"]}]})";
    const AppRun run = Play(script, 10.0 + 9.0);
    ASSERT_TRUE(run.summary.playerPosition);
    const Vector3 end = *run.summary.playerPosition;
    const Vector3 start = PlayerStart();
    // Without a step of his own he is 13 m east, at the wall, holding on to it.
    EXPECT_EQ(run.summary.playerActivity, "climbing");
    EXPECT_GT(end.x - start.x, 12.0f);
    EXPECT_LT(end.x - start.x, 14.0f);
    EXPECT_LT(std::abs(end.z - start.z), 5.0f);
}

// Turned east, he walks into the building beside the start, climbs its wall, stands up on its roof, walks on
// across it and over its far edge, glides down and lands on his feet, unhurt.
TEST_F(PlayerPlaytest, AClimbOntoARoofAndAGlideDownFromIt) {
    const char* script = R"({"steps": [
        {"at": 0.5, "axes": {"HorizontalLook": 1}}, {"at": 5.2, "axes": {"HorizontalLook": 0}},
        {"at": 5.5, "axes": {"VerticalJoystick": 1}}]})";
    const struct {
        double at;
        const char* activity;
    } moments[] = {{14.0, "climbing"}, {26.0, "on foot"}, {29.4, "gliding"}, {33.0, "on foot"}};
    std::vector<Vector3> where;
    for (const auto& moment : moments) {
        const AppRun run = Play(script, 10.0 + moment.at);
        ASSERT_TRUE(run.summary.playerPosition && run.summary.playerHealth);
        EXPECT_EQ(run.summary.playerActivity, moment.activity) << moment.at;
        EXPECT_GT(*run.summary.playerHealth, 0.0f) << moment.at;
        where.push_back(*run.summary.playerPosition);
    }
    const Vector3 start = PlayerStart();
    EXPECT_GT(where[0].y, start.y + 3.0f) << "up the wall";
    EXPECT_GT(where[1].y, start.y + 10.0f) << "on the roof";
    EXPECT_GT(where[1].x, where[0].x + 3.0f) << "walking east across it";
    EXPECT_LT(where[2].y, where[1].y - 2.0f) << "gliding down";
    EXPECT_GT(where[2].y, start.y + 2.0f);
    EXPECT_LT(where[3].y, start.y + 1.0f) << "down in the street";
    EXPECT_TRUE(InTheCity(where[3]));
}

// Paused and resumed, paused again and back to the menu; there the flying character is chosen, and in the
// game again she takes off, flies and lands; the HUD shows the flight and then the on-foot panel again.
const char* kMenuAndFlight = R"({"steps": [
    {"at": 0.5, "press": ["Pause"]},
    {"at": 1.5, "click": ["gui/PausePanel/Resume"]},
    {"at": 2.0, "axes": {"VerticalJoystick": 1}}, {"at": 3.0, "axes": {"VerticalJoystick": 0}},
    {"at": 3.5, "press": ["Pause"]},
    {"at": 4.5, "click": ["gui/PausePanel/Menu"]},
    {"at": 7.5, "click": ["Canvas/MainButtons/Characters"]},
    {"at": 8.5, "click": ["Canvas/CharacterSelector/Next"]},
    {"at": 9.5, "click": ["Canvas/CharacterSelector/Select"]},
    {"at": 10.5, "click": ["Canvas/MainButtons/Play"]},
    {"at": 12.5, "press": ["Fly"]},
    {"at": 13.0, "hold": ["FlyUp"]}, {"at": 15.0, "release": ["FlyUp"]},
    {"at": 15.5, "axes": {"VerticalJoystick": 1}}, {"at": 17.5, "axes": {"VerticalJoystick": 0}},
    {"at": 18.5, "press": ["Fly"]}]})";

TEST_F(PlayerPlaytest, PauseTheMenuAChosenFlyerAFlightAndTheHudBack) {
    // Flying, high up, on the flying panel (the game time stood still while paused, and the menu's intro
    // covers it for its first two seconds).
    const AppRun flying = Play(kMenuAndFlight, 10.0 + 16.0);
    ASSERT_TRUE(flying.summary.playerPosition);
    EXPECT_EQ(flying.summary.scene, city::CityApp::GameScene);
    EXPECT_EQ(flying.summary.playerActivity, "flying");
    EXPECT_GT(flying.summary.playerPosition->y, 5.0f);
    EXPECT_EQ(flying.summary.hudPanel, "Flying");

    // Landed and on foot, the on-foot HUD back.
    const AppRun landed = Play(kMenuAndFlight, 10.0 + 28.0);
    ASSERT_TRUE(landed.summary.playerPosition);
    EXPECT_EQ(landed.summary.playerActivity, "on foot");
    EXPECT_LT(landed.summary.playerPosition->y, 1.0f);
    EXPECT_EQ(landed.summary.hudPanel, "Game");
    EXPECT_TRUE(InTheCity(*landed.summary.playerPosition));
}

// Screenshots of the running player, of the flight and of the pause popup: each shows the world and the
// HUD (many colours, not one blank fill), and the pause popup darkens the view.
TEST_F(PlayerPlaytest, ScreenshotsOfTheRunTheFlightAndThePausePopupAreNotBlank) {
    const struct {
        const char* name;
        const char* script;
        double at;
    } shots[] = {
        {"run",
         R"({"steps": [{"at": 0.5, "axes": {"VerticalJoystick": 1}}, {"at": 1, "hold": ["RunFast"]}]})", 3.0},
        {"flight", kMenuAndFlight, 17.0},
        {"pause", R"({"steps": [{"at": 1, "press": ["Pause"]}]})", 2.0},
    };
    std::vector<double> brightness;
    for (const auto& shot : shots) {
        const std::string path = (folder / (std::string(shot.name) + ".png")).string();
        Play(shot.script, 60.0, {"--screenshot", path, "--at", std::to_string(shot.at), "--size", "640x360"});
        int width = 0, height = 0;
        std::string rgba, error;
        ASSERT_TRUE(engine::ReadPng(path, width, height, rgba, error)) << shot.name << ": " << error;
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 360);
        std::set<int> colours;
        double sum = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            const int r = static_cast<unsigned char>(rgba[i]), g = static_cast<unsigned char>(rgba[i + 1]),
                      b = static_cast<unsigned char>(rgba[i + 2]);
            colours.insert((r << 16) | (g << 8) | b);
            sum += r + g + b;
        }
        EXPECT_GT(colours.size(), 50u) << shot.name;
        brightness.push_back(sum / (rgba.size() / 4));
    }
    EXPECT_LT(brightness[2], brightness[0] * 0.8) << "the pause popup shades the view";
}

}  // namespace
}  // namespace city::test
