#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/UrlOpener.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UrlOpenerTest : public test_support::EngineTest {
protected:
    UrlOpenerTest() : folder(fs::temp_directory_path() / ("url_opener_" + std::to_string(getpid()))) {
        fs::create_directories(folder);
    }
    ~UrlOpenerTest() override { fs::remove_all(folder); }

    // Waits for a file the child writes; the child runs on its own, and on a loaded machine it may take
    // seconds to start (up to a minute here).
    std::string WaitForFile(const fs::path& path) {
        for (int i = 0; i < 6000 && !fs::exists(path.string() + ".done"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
};

TEST_F(UrlOpenerTest, TheLinkArrivesAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes its argument count and first argument next to itself.
    const fs::path script = folder / "opener";
    const fs::path out = folder / "opener.out";
    const fs::path marker = folder / "pwned";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$0.out\"\ntouch \"$0.out.done\"\n";
    }
    fs::permissions(script, fs::perms::owner_all);

    const std::string link = "https://example.com/?q=1;touch " + marker.string() + "&x=$(touch " +
                             marker.string() + ")`touch " + marker.string() + "`";
    ASSERT_TRUE(SpawnDetached(script.string(), {link}));
    EXPECT_EQ(WaitForFile(out), "1\n" + link);
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(UrlOpenerTest, AMissingProgramIsReportedNotThrown) {
    EXPECT_FALSE(SpawnDetached((folder / "no-such-opener").string(), {"https://example.com/"}));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(UrlOpenerTest, TheSystemOpenerRefusesOtherSchemes) {
    EXPECT_FALSE(OpenUrlWithSystem("file:///etc/passwd"));
    EXPECT_FALSE(OpenUrlWithSystem("--help"));
    EXPECT_EQ(log.Count(LogType::Warning), 2);
}

}  // namespace
