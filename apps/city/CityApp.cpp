/*
 * Runs one session of the game from start-up checks to a printed summary. RunCity handles help and
 * parsing, then gives the options to CityApp::Run, which checks output paths and content, loads
 * the input settings and the optional script, opens the preference store, and then steps the
 * runtime frame by frame. The loop measures script and screenshot times from the moment the game
 * scene becomes active, and stops on a quit, a closed window, a limit or the screenshot.
 * Afterwards the scene is read into summary_ and printed before the quit hooks run. Set-up order
 * matters, because local guards undo their registrations in reverse order on every way out.
 */
#include "apps/city/CityApp.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <thread>

#include "apps/city/CityHelp.h"
#include "apps/city/InputScript.h"
#include "apps/city/PlayerActivity.h"
#include "apps/city/ProgressBar.h"
#include "apps/city/ScriptedInput.h"
#include "apps/city/WritablePath.h"
#include "engine/core/Engine.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/ContentRoot.h"
#include "engine/host/HeadlessLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencePath.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsFrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchControlSystem.h"
#include "engine/touch/TouchInput.h"
#include "engine/viewer/Viewer.h"
#include "game/GameTypes.h"
#include "game/core/health/Health.h"
#include "game/core/input/InputUtils.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/saves/SettingsSaveEntity.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/GameSettings.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/startup/Loading.h"
#include "game/core/startup/SceneLoadManager.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/weapons/IWeapon.h"
#include "game/player/weapons/ShotController.h"
#include "game/ui/clothes/ClothesItem.h"
#include "game/ui/clothes/ClothesManager.h"

#ifndef CITY_DEFAULT_CONTENT
// Used when the build does not define the folder. Run hands it to the engine as the default root,
// and a content root in the options is set over it.
#define CITY_DEFAULT_CONTENT "content"
#endif

namespace city {
namespace {

using engine::Debug;
using engine::LogType;

// The engine's log during a run: every line to the log file when there is one, warnings and errors to
// the error stream (held back during a start-up check, so that they follow its heading).
class RunLog {
public:
    RunLog(std::FILE* err) : err_(err) {
        Debug::SetConsoleEnabled(false);
        // The sink captures this object, so the destructor has to remove it before the object goes
        // away.
        sink_ = Debug::AddSink([this](const engine::LogEntry& e) {
            // Plain log lines are not echoed to the error stream; only warnings and errors pass on
            // from here.
            if (e.type == LogType::Log)
                return;
            std::string line = (e.type == LogType::Error ? "error: " : "warning: ") + e.message + "\n";
            // While a Hold is alive the line is collected and an error sets its flag; a warning
            // leaves the flag as it was. Without a Hold the line is written at once.
            if (hold_) {
                hold_->lines += line;
                hold_->errors = hold_->errors || e.type == LogType::Error;
            } else {
                std::fputs(line.c_str(), err_);
            }
        });
    }
    // Holds back the warnings and errors logged while it lives and prints them when it ends (after the
    // heading its holder may print); `errors` tells whether there was an error among them.
    class Hold {
    public:
        // A RunLog knows one Hold at a time, so Holds must not be nested: the inner one would take
        // over the lines and its end would clear the pointer for both.
        explicit Hold(RunLog& log) : log_(log) { log_.hold_ = this; }
        // The pointer is cleared first, so later log lines go straight to the stream again. The
        // collected lines then follow whatever heading the holder printed inside its scope.
        ~Hold() {
            log_.hold_ = nullptr;
            std::fputs(lines.c_str(), log_.err_);
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        std::string lines;
        bool errors = false;

    private:
        RunLog& log_;
    };
    ~RunLog() {
        Debug::RemoveSink(sink_);
        Debug::SetLogFile("");
    }
    // The registered sink keeps this object's address, so a copy would remove the same sink a
    // second time.
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

private:
    std::FILE* err_;
    int sink_;
    // Null except while a Hold lives; not owned, since the Hold sets and clears it itself.
    Hold* hold_ = nullptr;
};

// Pads to 16 hexadecimal digits so that digests line up and compare as text: 255 becomes
// 00000000000000ff. The digits and the terminator need 17 of the 20 bytes.
std::string Hex(std::uint64_t value) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// Calls the formatter only when there is a value, so the formatters need no case for a missing
// one.
template <typename T, typename F>
std::string OrNa(const std::optional<T>& value, F&& format) {
    return value ? format(*value) : std::string("n/a");
}

}  // namespace

// Builds the block line by line, with labels padded to one column. Values that were never filled
// in show as "n/a", empty lists as "none".
std::string CitySummary::ToText() const {
    char line[256];
    std::string out;
    out += "scene         " + scene + "\n";
    // The bracket opened here stays open for the optional game scene part and is closed after it.
    std::snprintf(line, sizeof line, "frames        %lld (%.2f s of game time", frames, gameSeconds);
    out += line;
    // A negative value marks a run that did not end in the game scene, and the part is then left
    // out.
    if (gameSceneSeconds >= 0) {
        std::snprintf(line, sizeof line, ", %.2f s in the game scene", gameSceneSeconds);
        out += line;
    }
    out += ")\n";
    // The text is copied into a string because the buffer ends with the lambda.
    const auto position = [](const engine::Vector3& p) {
        char b[96];
        std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
        return std::string(b);
    };
    out += "player        position " + OrNa(playerPosition, position);
    out += ", health " + OrNa(playerHealth, [](float h) {
               char b[32];
               std::snprintf(b, sizeof b, "%.0f", h);
               return std::string(b);
           });
    out += ", money " + OrNa(money, [](int m) { return std::to_string(m); });
    out += ", wanted level " + OrNa(wantedLevel, [](int w) { return std::to_string(w); }) + "\n";
    out += "activity      " + playerActivity + ", vehicle " + playerVehicle + "\n";
    out += "weapons       in hand " + gunInHand;
    // The rounds follow the gun's name as loaded/reserve, such as 12/48, and are left out when no
    // weapon reported any.
    if (gunAmmo)
        out += " " + std::to_string(gunAmmo->first) + "/" + std::to_string(gunAmmo->second);
    out += "; owned";
    // The first name follows a space and later ones a comma, which gives "owned A, B".
    for (size_t i = 0; i < ownedGuns.size(); ++i)
        out += (i ? ", " : " ") + ownedGuns[i];
    if (ownedGuns.empty())
        out += " none";
    out += "; armor " +
           OrNa(armor,
                [](float a) {
                    char b[32];
                    std::snprintf(b, sizeof b, "%.2f", a);
                    return std::string(b);
                }) +
           "\n";
    out += "clothes       worn";
    for (size_t i = 0; i < wornClothes.size(); ++i)
        out += (i ? ", " : " ") + wornClothes[i];
    if (wornClothes.empty())
        out += " none";
    out += "; shirt " + shirt + "\n";
    const auto fraction = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        return std::string(b);
    };
    out += "settings      quality " + OrNa(quality, [](int q) { return std::to_string(q); }) + ", sound " +
           OrNa(soundVolume, fraction) + ", music " + OrNa(musicVolume, fraction) + "\n";
    out += "camera        position " + OrNa(cameraPosition, position) + "\n";
    out += "hud           " + hudPanel + "\n";
    out += "alive         " + std::to_string(npcHumans) + " npc humans (" + std::to_string(npcHumansHurt) +
           " hurt), " + std::to_string(vehicles) + " vehicles\n";
    out += "state digest  " + Hex(digest) + "\n";
    std::snprintf(line, sizeof line, "frame cost    median %.3f ms, p99 %.3f ms\n", medianMilliseconds,
                  p99Milliseconds);
    out += line;
    return out;
}

// Local objects carry the clean-up here: the log is declared first and so ends last, and the
// guards further down are declared after what they protect. Keep that order when adding to it, as
// the early returns and exceptions rely on it.
int CityApp::Run(std::FILE* out, std::FILE* err) {
    RunLog runLog(err);
    // Opened before the engine starts, so the log file also receives the messages of the content
    // check.
    if (!options_.logFile.empty() && !Debug::SetLogFile(options_.logFile)) {
        std::fprintf(err, "city: cannot write the log file '%s'\n", options_.logFile.c_str());
        return 2;
    }
    // A screenshot that cannot be written fails now, not after the run.
    if (std::string reason; !options_.screenshot.empty() && !CanWriteFile(options_.screenshot, reason)) {
        std::fprintf(err, "city: cannot write the screenshot '%s': %s\n", options_.screenshot.c_str(),
                     reason.c_str());
        return 2;
    }

    engine::Runtime runtime;
    runtime.MakeCurrent();
    // Headless runs lay the HUD out for the size a screenshot would have.
    engine::Screen::SetResolution(options_.width, options_.height);
    engine::SetDefaultContentRoot(CITY_DEFAULT_CONTENT);
    engine::ContentLibrary& library = engine::ContentLibrary::Of(runtime);
    // Replaces the default root before anything is read from the library.
    if (!options_.contentRoot.empty())
        library.SetRoot(options_.contentRoot);
    game::RegisterTypes();

    // Broken content stops the run before anything of it runs. Each problem is logged once as it is found
    // (the report keeps the same lines), and printed once, under the heading.
    {
        // The Hold ends with this block. On failure the return prints the heading first and the
        // held lines after it; on success any warnings are printed without a heading and the run
        // goes on.
        RunLog::Hold held(runLog);
        const engine::ContentCheckResult check = engine::CheckContent(runtime);
        // An error that was logged but is not in the report stops the run too.
        if (!check.report.empty() || held.errors) {
            std::fprintf(err, "city: the content in '%s' has problems:\n", library.root().string().c_str());
            return 2;
        }
    }
    // The input settings and the touch controls' key bindings are project settings beside the scenes.
    engine::InputSettings inputSettings;
    engine::TouchKeyBindings keyBindings;
    {
        RunLog::Hold held(runLog);
        const auto settingsPath = library.root() / "Input" / "InputSettings.json";
        const auto bindingsPath = library.root() / "Input" / "TouchKeys.json";
        auto settings = engine::InputSettings::Load(settingsPath.string());
        auto bindings = engine::TouchKeyBindings::Load(bindingsPath.string());
        // A file can fail to load without logging an error, and then the message needs its own
        // explanation. When errors were logged, the held lines follow the heading and explain it.
        if (!settings || !bindings || held.errors) {
            std::fprintf(err, "city: the input settings in '%s' have problems:\n%s",
                         (library.root() / "Input").string().c_str(),
                         held.errors ? "" : "a file is missing or unreadable\n");
            return 2;
        }
        // Copied out because the loaded values end with this block, while the script below needs
        // them too.
        inputSettings = *settings;
        keyBindings = *bindings;
    }
    engine::InputSystem::Of(runtime).SetSettings(inputSettings);
    engine::TouchInput::SetKeyBindings(keyBindings);
    // A window is the desktop: the keyboard and mouse play through the input settings, not the on-screen
    // controls of the touch modes the settings ship with.
    if (options_.window)
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Keyboard;

    std::optional<ScriptedInput> script;
    if (!options_.inputFile.empty()) {
        std::string error;
        auto loaded = InputScript::Load(options_.inputFile, error);
        // The script object is made even if the file failed to load. The test below looks at the
        // loaded result first, so an empty one is never moved from.
        script.emplace(game::InputUtils::ControlMode(), inputSettings, keyBindings);
        if (!loaded || !script->Load(std::move(*loaded), options_.inputFile, error)) {
            std::fprintf(err, "city: %s\n", error.c_str());
            return 2;
        }
    }

    // Progress and settings persist in the preference store.
    const std::filesystem::path prefsPath = options_.dataDir.empty()
                                                ? engine::DefaultPreferencePath("city")
                                                : std::filesystem::path(options_.dataDir) / "prefs.sqlite3";
    // Store failures are logged as errors, so they reach the log file and the error stream through
    // the sink.
    engine::PreferenceStore store(prefsPath, [](const std::string& line) { Debug::LogError(line); });
    engine::PlayerPrefs::SetStore(&store);
    // PlayerPrefs holds a bare pointer to the local store. This guard is declared after the store
    // and therefore ends before it, so the pointer is cleared while the store still exists, also
    // when an exception leaves Run.
    struct StoreReset {
        ~StoreReset() { engine::PlayerPrefs::SetStore(nullptr); }
    } storeReset;
    engine::CommitPreferencesWithFrames(runtime);

    std::unique_ptr<engine::WindowViewer> viewer;
    if (options_.window) {
        viewer = std::make_unique<engine::WindowViewer>();
        std::string error;
        // The timeout is three seconds. If opening fails, the options are changed rather than just
        // the viewer dropped, so the later tests of the window option, such as the one for the
        // network, treat the run as headless.
        if (viewer->Open("city", options_.width, options_.height, error, std::chrono::seconds(3),
                         invisibleWindow)) {
            engine::Application::SetUrlOpener([](const std::string& url) { engine::OpenUrlWithSystem(url); });
        } else {
            // Nobody could press the menu's Play, so the headless run starts the game itself.
            std::fprintf(err, "city: no window (%s); running headless from the menu's start (--menu-start)\n",
                         error.c_str());
            viewer.reset();
            options_.window = false;
            options_.menuStart = true;
        }
    }

    engine::Application::SetProductName("city");
    // A headless run is a simulation: the same every time, so it is online unless told otherwise.
    if (options_.offline) {
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    } else if (!options_.window) {
        // Set only for a headless run; a window without the offline flag keeps the engine's own
        // answer.
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // Seeded before the first scene is loaded, so that random draws made by scene start-up follow
    // the seed as well.
    engine::Random::InitState(options_.seed);

    // The bar is told whether the output is a terminal, as it may instead be a file or a pipe.
    ProgressBar progress(out, isatty(fileno(out)) != 0);
    // Added before the first load so that this load is reported too. The callback refers to the
    // progress bar, and the guard below is declared after the bar so that it unsubscribes first.
    const int sceneLoadedToken = engine::SceneManager::sceneLoaded().Add(
        [&](engine::Scene& scene, engine::LoadSceneMode) { progress.Finish(scene.name()); });
    struct Unsubscribe {
        int token;
        ~Unsubscribe() { engine::SceneManager::sceneLoaded().Remove(token); }
    } unsubscribe{sceneLoadedToken};

    // Index 0 is the first scene of the scene list; the game moves on from there by its own code.
    engine::SceneManager::LoadScene(0);

    const bool shooting = !options_.screenshot.empty();
    // A window runs until it is closed unless a length was given.
    const bool bounded = !viewer || options_.secondsGiven || options_.frames > 0;
    // One entry in milliseconds for each frame stepped; its size also serves as the frame count
    // for the limits and the summary.
    std::vector<double> costs;
    std::vector<double> gameCosts;  // the frames run in the game scene
    // Game time when the game scene was first seen active, or -1 before that. It is set once and
    // kept even if the game leaves the scene again.
    double gameStart = -1;
    double gameClockStart = -1;  // the same moment in unscaled time
    // Makes sure the menu's start is pressed once in a run, even if the menu comes back.
    bool menuPressed = false;
    bool shot = false;
    int status = 0;
    auto nextPresent = std::chrono::steady_clock::now();
    engine::InputSystem& input = engine::InputSystem::Of(runtime);

    while (!runtime.quitRequested()) {
        const int fps = engine::Application::targetFrameRate();
        // The rate is read again each frame because the game may change it. A rate of 30 gives
        // steps of 1/30 s; zero or less falls back to 0.02 s, which is 50 steps a second.
        const float dt = fps > 0 ? 1.0f / static_cast<float>(fps) : 0.02f;
        // Runs before the pump so that events posted by the callback are read in this same frame.
        if (viewer && beforeWindowEvents)
            beforeWindowEvents(gameStart >= 0 ? engine::Time::unscaledTime() - gameClockStart : -1.0);
        if (viewer && !viewer->PumpEvents(runtime))
            break;
        const std::string sceneName = engine::SceneManager::GetActiveScene().name();
        // The flag is set only when the menu object was found, so a frame in which it does not
        // exist yet leads to another try in the next one.
        if (options_.menuStart && !menuPressed && sceneName == MenuScene) {
            if (auto* menu = engine::FindObjectOfType<game::SceneLoadManager>()) {
                menu->LoadGame();
                menuPressed = true;
            }
        }
        // The script and the screenshot keep the frames' real time, so that a paused game goes on to them.
        if (script && gameStart >= 0)
            script->Feed(engine::Time::unscaledTime() - gameClockStart, input);

        // Only the step is timed; drawing, the screenshot and the wait for the next frame stay out
        // of the cost.
        const auto begin = std::chrono::steady_clock::now();
        runtime.Step(dt);
        const auto end = std::chrono::steady_clock::now();
        costs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        // The start is recorded further down, so the frame that brings in the game scene counts
        // among all costs but not among the game's.
        if (gameStart >= 0)
            gameCosts.push_back(costs.back());

        // A loading screen's asynchronous load (outside the game scene, where loading screens live).
        if (engine::SceneManager::GetActiveScene().name() != GameScene) {
            auto* loading = engine::FindObjectOfType<game::Loading>();
            // The bar is drawn only while an asynchronous load exists and is unfinished; the
            // scene-loaded callback finishes it.
            if (loading && loading->nacitani && loading->async && !loading->async->isDone()) {
                const engine::SceneList& list = engine::SceneLoader::Of(runtime).list();
                const int index = loading->Level;
                // A level outside the scene list is shown as "?" instead of being used as an
                // index.
                progress.Show(index >= 0 && index < list.size() ? list.NameAt(index) : "?",
                              loading->async->progress());
            }
        }
        // Checked after the step, since the scene change happens during it. Both clocks are taken
        // together so that they mark the same moment.
        if (gameStart < 0 && engine::SceneManager::GetActiveScene().name() == GameScene) {
            gameStart = engine::Time::time();
            gameClockStart = engine::Time::unscaledTime();
        }
        // Counts from the start of the run, so the seconds limit includes the splash and the menu.
        const double now = engine::Time::time();
        // The small tolerance keeps rounding in the summed frame times from delaying the picture
        // by a frame.
        if (shooting && gameStart >= 0 &&
            engine::Time::unscaledTime() - gameClockStart >= options_.screenshotAt - 1e-6) {
            std::string error;
            if (!engine::WriteScreenshot(runtime, options_.width, options_.height, options_.screenshot,
                                         error)) {
                std::fprintf(err, "city: cannot write the screenshot '%s': %s\n", options_.screenshot.c_str(),
                             error.c_str());
                status = 1;
            }
            // Set even when writing failed: that failure has its own message, and the one about a
            // missed game scene must not follow it.
            shot = true;
            break;
        }
        if (viewer) {
            viewer->Present(runtime);
            // The due time moves on by a fixed step instead of being taken from the current time,
            // so small delays in waking do not add up.
            nextPresent += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(dt));
            const auto wake = std::chrono::steady_clock::now();
            if (nextPresent > wake) {
                std::this_thread::sleep_until(nextPresent);
            } else {
                nextPresent = wake;  // behind: do not try to catch up
            }
        }
        const long long frames = static_cast<long long>(costs.size());
        // A frame limit takes precedence; the time limits below apply only without one.
        if (options_.frames > 0 && frames >= options_.frames)
            break;
        if (bounded && options_.frames <= 0) {
            // Half a step of tolerance absorbs rounding. For 1 s at steps of 0.02 s the threshold
            // is 0.99, so a clock reading 0.99999 already ends the run instead of costing one more
            // frame.
            const bool timeUp = now >= options_.seconds - 0.5 * dt;
            // A paused game (time scale near 0) still ends after the frames that would make up the time.
            const bool framesUp = static_cast<double>(frames) * dt >= options_.seconds * 4.0 + 1.0;
            // Once the game scene is reached, a screenshot run may pass its seconds to get to the
            // picture. Before that the limit still applies, so a run stuck in the menu ends.
            if ((timeUp || framesUp) && !(shooting && gameStart >= 0))
                break;
            // The last resort for a screenshot run: 60 s with the picture at 10 s gives up after
            // 281 s worth of steps.
            if (shooting && gameStart >= 0 &&
                static_cast<double>(frames) * dt >= (options_.seconds + options_.screenshotAt) * 4.0 + 1.0)
                break;
        }
    }
    if (!viewer && !options_.menuStart && engine::SceneManager::GetActiveScene().name() == MenuScene)
        std::fprintf(err, "city: the run ended in the menu, where nothing pressed Play (add --menu-start)\n");
    if (shooting && !shot) {
        std::fprintf(err,
                     "city: the game scene was %s, so no screenshot was taken (is --menu-start missing?)\n",
                     gameStart < 0 ? "not reached in time" : "left too early");
        status = 1;
    }

    // A run that never had a full frame in the game scene is summarized over all its frames
    // instead.
    const engine::FrameCostSummary cost = engine::SummarizeFrameCosts(gameCosts.empty() ? costs : gameCosts);
    summary_ = CitySummary();
    summary_.scene = engine::SceneManager::GetActiveScene().name();
    summary_.frames = static_cast<long long>(costs.size());
    summary_.gameSeconds = engine::Time::time();
    // Needs the game scene to have been reached and to be still active at the end; otherwise -1
    // makes the text leave it out.
    summary_.gameSceneSeconds =
        gameStart >= 0 && summary_.scene == GameScene ? engine::Time::time() - gameStart : -1;
    summary_.digest = engine::StateDigest(runtime);
    summary_.medianMilliseconds = cost.medianMilliseconds;
    summary_.p99Milliseconds = cost.p99Milliseconds;
    // Without a player the fields keep their initial "n/a" or empty values, and the same holds for
    // a missing component.
    if (engine::GameObject* player = engine::GameObject::FindWithTag(game::Tags::Player)) {
        summary_.playerPosition = player->transform()->position();
        if (auto* health = player->GetComponent<game::Health>())
            summary_.playerHealth = health->GetCurrentHealthNumeric();
        summary_.playerActivity = PlayerActivity(player);
        if (auto* wardrobe = player->GetComponent<game::ClothesManager>())
            if (game::ClothesItem* shirt = wardrobe->GetActiveItem(game::ClothesKind::Shirt))
                summary_.shirt = shirt->tid;
        summary_.playerVehicle = PlayerVehicle(player);
        // Within this block the name stands for the shot controller and hides the screenshot flag.
        if (auto* shot = player->GetComponent<game::ShotController>()) {
            summary_.gunInHand =
                shot->gunType == game::GunType::Unknown ? "none" : game::GunTypeName(shot->gunType);
            if (game::IWeapon* weapon = shot->GetWeapon())
                summary_.gunAmmo = std::pair{weapon->GetAmmo(), weapon->GetAmmoReserve()};
        }
    }
    if (engine::Camera* camera = engine::Camera::main())
        summary_.cameraPosition = camera->transform()->position();
    summary_.hudPanel = ActiveHudPanel();
    summary_.npcHumans = LiveNpcHumans();
    summary_.npcHumansHurt = HurtNpcHumans();
    summary_.vehicles = LiveVehicles();
    if (auto* saves = engine::FindObjectOfType<game::SaveEntities>())
        if (game::PlayerSaveEntity* save = saves->PlayerSave()) {
            summary_.money = save->score;
            summary_.armor = save->armor;
            summary_.wornClothes.assign(save->wearedClothes.begin(), save->wearedClothes.end());
            // Only entries that are both bought and guns are listed; the save's list can hold
            // others.
            for (const auto& gun : save->guns)
                if (gun->buyed && gun->IsGun())
                    summary_.ownedGuns.push_back(game::GunTypeName(gun->GunType()));
            if (game::SettingsSaveEntity* settings = saves->SettingsSave())
                summary_.quality = static_cast<int>(settings->graphicQuality);
        }
    // The key is tested first so that a volume never saved shows as "n/a" and not as 0.
    for (auto [key, value] :
         {std::pair{"soundVolume", &summary_.soundVolume}, {"musicVolume", &summary_.musicVolume}})
        if (engine::PlayerPrefs::HasKey(key))
            *value = engine::PlayerPrefs::GetFloat(key, 0.0f);
    if (auto* crime = engine::FindObjectOfType<game::CrimeManager>())
        summary_.wantedLevel = crime->StarCount();
    // Printed and flushed before quitting, so the summary is out even if a quit handler fails.
    std::fputs(summary_.ToText().c_str(), out);
    std::fflush(out);
    // Comes after the summary was read, so changes made by quit handlers do not show in it, and
    // before the check for pending writes, which depends on the commit made here.
    runtime.ApplicationQuit();
    // The quit hook's commit failed (reported by the store): the run's progress is lost.
    if (store.HasPendingWrites()) {
        std::fprintf(err, "city: the progress of this run could not be saved to '%s'\n",
                     store.Path().string().c_str());
        status = 1;
    }
    return status;
}

// Turns the arguments into an exit code. An exception from parsing or from the run ends here as
// code 1, after Run's guards have undone their work.
int RunCity(const std::vector<std::string>& args) {
    try {
        std::string error;
        // Help is looked for before parsing, so it wins over mistakes elsewhere on the line:
        // "--frames abc --help" prints the help and returns 0.
        for (const std::string& arg : args) {
            if (arg == "--help" || arg == "-h") {
                std::fputs(CityHelpText().c_str(), stdout);
                return 0;
            }
        }
        auto options = CityOptions::Parse(args, error);
        if (!options) {
            std::fprintf(stderr, "city: %s\n%s", error.c_str(), CityOptions::Usage());
            return 2;
        }
        return CityApp(std::move(*options)).Run(stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "city: stopped by an unexpected error: %s\n", e.what());
        return 1;
    }
}

}  // namespace city
