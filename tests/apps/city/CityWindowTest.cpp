// `--window` where nobody could see a window: no display at all, or an X display that accepts a
// connection and never answers. The run says so, goes on headless from the menu's start and ends.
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
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    const AppRun run = Run({"--window"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("city: no window (no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("running headless from the menu's start (--menu-start)"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.summary.scene, city::CityApp::GameScene);
    EXPECT_NEAR(run.summary.gameSeconds, 60.0, 0.03);
}

TEST_F(CityWindowTest, AnXDisplayThatNeverAnswersIsGivenUpAfterAFewSeconds) {
    FakeXServer stale(FakeXServer::Mode::Silent);
    ScopedEnv display("DISPLAY", stale.Display().c_str()), wayland("WAYLAND_DISPLAY", nullptr);
    const AppRun run = Run({"--window", "--frames", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("city: no window (no display: the X display '" + stale.Display() +
                           "' does not answer within 3.0 s); running headless"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.summary.frames, 5);
}

}  // namespace
