// `--window` where nobody could see a window: no display at all, an X display that accepts a connection
// and never answers, a Wayland display that is gone. The run says so, goes on headless from the menu's
// start and ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "tests/apps/city/CityAppFixture.h"
#include "tests/support/FakeXServer.h"

namespace {

using city::test::AppRun;
using test_support::FakeXServer;

// Sets or clears an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

using CityWindowTest = city::test::CityAppFixture;

TEST_F(CityWindowTest, WithoutADisplayItRunsHeadlessIntoTheCityForItsDefaultLength) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    const AppRun run = Run({"--window"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.err,
        "city: no window (no display: neither DISPLAY nor WAYLAND_DISPLAY is set); running headless from "
        "the menu's start (--menu-start)\n");
    EXPECT_EQ(run.summary.scene, city::CityApp::GameScene);
    EXPECT_NEAR(run.summary.gameSeconds, 60.0, 0.03);
}

TEST_F(CityWindowTest, AStaleDisplayIsGivenUpAndTheRunGoesOnHeadless) {
    FakeXServer stale(FakeXServer::Mode::Silent);
    const std::string runtimeDir = folder.string();
    const std::string quietXDisplay = stale.Display();
    struct Case {
        const char* x;
        const char* wayland;
        std::string reason;  // after "no display: "; SDL's own words for the Wayland case
    };
    const std::vector<Case> cases = {
        // Accepts the connection and never answers: given up after the timeout.
        {quietXDisplay.c_str(), nullptr,
         "the X display '" + quietXDisplay + "' does not answer within 3.0 s"},
        // No such Wayland socket: SDL finds nothing to show a window on but its invisible drivers.
        {nullptr, "city-test-no-such-socket", ""},
    };
    for (const Case& c : cases) {
        ScopedEnv display("DISPLAY", c.x), wayland("WAYLAND_DISPLAY", c.wayland),
            driver("SDL_VIDEODRIVER", nullptr), runtime("XDG_RUNTIME_DIR", runtimeDir.c_str());
        const AppRun run = Run({"--window", "--frames", "5"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.rfind("city: no window (no display: " + c.reason, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("); running headless from the menu's start (--menu-start)\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.summary.frames, 5);
    }
}

}  // namespace
