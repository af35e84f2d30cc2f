// Keyboard and mouse play in a window: the app opens its window on SDL's offscreen video driver (no display
// needed) and the test posts device events into SDL's queue, which the window reads each frame as it would a
// player's: W walks, the mouse turns the camera (and the walk with it), the wheel takes the gun, the left
// button fires it, Escape pauses.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>

#include "engine/prefs/PreferenceStore.h"
#include "tests/apps/city/CityAppFixture.h"

namespace city::test {
namespace {

void Post(const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    Post(e);
}

void MouseButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    Post(e);
}

void MouseMotion(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 640;
    e.motion.y = 360;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    Post(e);
}

void Wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    Post(e);
}

// Timed device events, posted once each as the game scene's real time passes them.
struct Timeline {
    struct Entry {
        double at;
        std::function<void()> post;
        bool done = false;
    };
    std::vector<Entry> entries;
    void Add(double at, std::function<void()> post) { entries.push_back({at, std::move(post)}); }
    void Play(double now) {
        for (Entry& e : entries)
            if (!e.done && now >= e.at) {
                e.post();
                e.done = true;
            }
    }
};

class WindowPlaytest : public CityAppFixture {
protected:
    // A run of `length` seconds of game time, or of that many seconds' frames when `frames` is set (a
    // paused game's clock stands still).
    AppRun Play(Timeline& timeline, double length, const std::string& data, bool frames = false) {
        AppRun run = Run({"--menu-start", "--window", "--size", "640x360", frames ? "--frames" : "--seconds",
                          frames ? std::to_string(static_cast<int>(length * 60)) : std::to_string(length)},
                         "", data, [&](CityApp& app) {
                             app.invisibleWindow = true;
                             app.beforeWindowEvents = [&](double t) { timeline.Play(t); };
                         });
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("no window"), std::string::npos) << run.err;
        return run;
    }
    // A data folder where the player already owns a pistol (bought in an earlier visit to the shop).
    std::string DataWithAPistol() {
        const auto data = folder / "data-pistol";
        std::filesystem::create_directories(data);
        engine::PreferenceStore store(data / "prefs.sqlite3");
        store.SetInt("SaveRoot>playerSave>Gun@Pistol|Param:buyed", 1);
        store.SetInt("SaveRoot>playerSave>Gun@Pistol|Param:ammo", 12);
        store.SetInt("SaveRoot>playerSave>Gun@Pistol|Param:ammoReserve", 48);
        return "data-pistol";
    }
};

// Straight ahead first, then the mouse turns the view a quarter to the right and W walks that way.
TEST_F(WindowPlaytest, TheKeyboardWalksWhereTheMouseTurnedTheCameraAndTheMouseFires) {
    Timeline timeline;
    timeline.Add(1.0, [] { Key(SDLK_w, true); });
    timeline.Add(4.0, [] { Key(SDLK_w, false); });
    for (int i = 0; i < 20; ++i)
        timeline.Add(4.5 + 0.05 * i, [] { MouseMotion(40, 0); });
    timeline.Add(6.0, [] { Key(SDLK_w, true); });
    timeline.Add(9.0, [] { Key(SDLK_w, false); });
    timeline.Add(9.5, [] { Wheel(1); });
    for (int i = 0; i < 3; ++i) {
        timeline.Add(10.5 + i, [] { MouseButton(SDL_BUTTON_LEFT, true); });
        timeline.Add(10.7 + i, [] { MouseButton(SDL_BUTTON_LEFT, false); });
    }

    const engine::Vector3 start = PlayerStart();
    const AppRun run = Play(timeline, 10.0 + 14.0, DataWithAPistol());
    ASSERT_TRUE(run.summary.playerPosition);
    const engine::Vector3 moved = *run.summary.playerPosition - start;
    EXPECT_EQ(run.summary.playerActivity, "shooting") << "the pistol in his hands";
    EXPECT_GT(std::hypot(moved.x, moved.z), 12.0f) << "two walks of 3 s";
    // The second walk went off the first one's line: the mouse turned him.
    EXPECT_GT(std::abs(moved.x), 4.0f) << run.out;
    EXPECT_EQ(run.summary.gunInHand, "Pistol") << run.out;
    ASSERT_TRUE(run.summary.gunAmmo);
    EXPECT_LT(run.summary.gunAmmo->first + run.summary.gunAmmo->second, 60) << "rounds were fired";
    EXPECT_EQ(run.summary.hudPanel, "Game");
}

// Escape pauses: the world's clock stops while real time goes on, and W walks nowhere.
TEST_F(WindowPlaytest, EscapePausesTheGameInTheWindow) {
    Timeline timeline;
    timeline.Add(1.0, [] { Key(SDLK_ESCAPE, true); });
    timeline.Add(1.1, [] { Key(SDLK_ESCAPE, false); });
    timeline.Add(1.5, [] { Key(SDLK_w, true); });
    const AppRun run = Play(timeline, 10.0 + 3.0, "data-paused", true);
    ASSERT_TRUE(run.summary.playerPosition);
    EXPECT_LT(run.summary.gameSceneSeconds, 1.5) << run.out;
    EXPECT_LT(std::hypot(run.summary.playerPosition->x - PlayerStart().x,
                         run.summary.playerPosition->z - PlayerStart().z),
              1.0f);
}

}  // namespace
}  // namespace city::test
