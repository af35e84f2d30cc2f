// Start-up tests: the game fixture with a recording Java bridge as the plug-in, a fresh preference store and
// the device online unless a test says otherwise.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/ContentLibrary.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/game/core/GameTest.h"
#include "tests/support/RecordingBridge.h"

namespace startuptest {

inline const char* kAdCenter = "com.tallowmere.tallowgrove.AdCenter";
inline const char* kPush = "com.tallowmere.tallowcrest.PushUtil";
inline const char* kRequestListener = "com.tallowmere.tallowgrove.RequestListener";
inline const char* kAdsListener = "com.tallowmere.tallowgrove.AdsListener";
inline const char* kRewardListener = "com.tallowmere.tallowgrove.RewardListener";

// A content folder of the test's own (removed afterwards) for the runtime's content library.
class TestContent {
public:
    explicit TestContent(engine::Runtime& runtime) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / "city-startup-tests" /
               (std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::ContentLibrary::Of(runtime).SetRoot(root);
    }
    ~TestContent() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The scene list in build order; each scene gets its objects (empty unless given).
    void Scenes(const std::vector<std::pair<std::string, std::string>>& scenes) const {
        std::string list;
        for (const auto& [name, objects] : scenes) {
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
            Write("Scenes/" + name + ".json", "{\"objects\": [" + objects + "]}");
        }
        Write("scenes.json", "{\"scenes\": [" + list + "]}");
    }

    std::filesystem::path root;
};

class StartupTest : public coretest::GameTest {
protected:
    StartupTest() {
        engine::PlayerPrefs::SetStore(&store);
        SetOnline(true);
    }
    ~StartupTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable);
    }

    test_support::RecordingBridge bridge;
    test_support::ScopedBridge scopedBridge{bridge};
    engine::PreferenceStore store;
};

}  // namespace startuptest
