// CityApp: the game as a program. It checks the content, opens the preference store, boots as the game
// does (the splash, the menu, the game scene, with each scene load shown as a progress bar), plays an
// input script, runs headless for a stretch of game time (or in a window, or up to a screenshot) and
// prints a summary of where the run ended.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/city/CityOptions.h"
#include "engine/math/Vector3.h"

namespace city {

struct CitySummary {
    std::string scene;
    long long frames = 0;
    double gameSeconds = 0;
    // Game time in the game scene; negative when it was never reached.
    double gameSceneSeconds = -1;
    std::optional<engine::Vector3> playerPosition;
    std::optional<float> playerHealth;
    std::optional<int> money;
    std::optional<int> wantedLevel;
    std::optional<engine::Vector3> cameraPosition;
    // What the player does ("on foot", "gliding", ...); "n/a" without a player.
    std::string playerActivity = "n/a";
    // The vehicle he sits in, by its shown name ("none" on foot, "n/a" without a player).
    std::string playerVehicle = "n/a";
    // The HUD panel shown ("Game", "Flying", "Map", ...); "none" when no panel is, "n/a" without a HUD.
    std::string hudPanel = "n/a";
    // The gun in the player's hands ("none" for bare hands, "n/a" without a player), its loaded and reserve
    // rounds, and the guns he owns.
    std::string gunInHand = "n/a";
    std::optional<std::pair<int, int>> gunAmmo;
    std::vector<std::string> ownedGuns;
    std::optional<float> armor;
    // The clothes worn as saved (their ids, in order), and the shirt the player shows ("n/a" without one).
    std::vector<std::string> wornClothes;
    std::string shirt = "n/a";
    // The options as saved: graphics quality (0 low to 2 high) and the volumes, when set.
    std::optional<int> quality;
    std::optional<float> soundVolume;
    std::optional<float> musicVolume;
    // Alive and active in the scene.
    int npcHumans = 0;
    int npcHumansHurt = 0;  // of those, the ones that have lost hit points
    int vehicles = 0;
    std::uint64_t digest = 0;
    // The cost of a frame's simulation: over the frames in the game scene once it was reached, else over all.
    double medianMilliseconds = 0;
    double p99Milliseconds = 0;

    std::string ToText() const;
};

class CityApp {
public:
    static constexpr const char* GameScene = "SmallCity (Simple)";
    static constexpr const char* MenuScene = "Menu";

    explicit CityApp(CityOptions options) : options_(std::move(options)) {}

    // 0 when the run went as asked; 2 for a command line, content or input file that cannot run (with a
    // message naming what and where); 1 when the run failed (a screenshot that could not be written, the
    // game scene not reached in time for it).
    int Run(std::FILE* out, std::FILE* err);
    const CitySummary& summary() const { return summary_; }

    // Called before each frame's window events are read, with the seconds of real time since the game
    // scene began (negative before it): the window playtests post their device events here.
    std::function<void(double)> beforeWindowEvents;
    // The window opens on SDL's offscreen driver, seen by nobody (for those playtests).
    bool invisibleWindow = false;

private:
    CityOptions options_;
    CitySummary summary_;
};

// The command: `city [flags]` (main() calls it).
int RunCity(const std::vector<std::string>& args);

}  // namespace city
