// The X display probe against small servers on the loopback: one that answers the connection request,
// one that accepts and never answers (a stale display), one that hangs up, a port nobody listens on, and
// names that are no display.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/viewer/DisplayProbe.h"
#include "tests/support/FakeXServer.h"

namespace {

using namespace std::chrono_literals;

using test_support::FakeXServer;

TEST(XDisplayProbe, AServerThatAnswersIsAliveEvenWhenItRefusesTheRequest) {
    FakeXServer server(FakeXServer::Mode::Answers);
    std::string error;
    EXPECT_TRUE(engine::XDisplayAnswers(server.Display(), 2s, error)) << error;
    EXPECT_TRUE(engine::XDisplayAnswers("tcp/" + server.Display() + ".0", 2s, error)) << error;
}

TEST(XDisplayProbe, AStaleOrMissingServerIsReportedWithinTheTimeout) {
    const std::vector<std::pair<FakeXServer::Mode, std::string>> cases = {
        {FakeXServer::Mode::Silent, "does not answer within 0.3 s"},
        {FakeXServer::Mode::HangsUp, "closed the connection without answering"},
        {FakeXServer::Mode::Gone, "cannot be reached: Connection refused"},
    };
    for (const auto& [mode, reason] : cases) {
        FakeXServer server(mode);
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        EXPECT_FALSE(engine::XDisplayAnswers(server.Display(), 300ms, error)) << reason;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << reason;
        EXPECT_EQ(error, "the X display '" + server.Display() + "' " + reason);
    }
}

TEST(XDisplayProbe, ANameThatIsNoDisplayIsRefused) {
    for (const std::string name : {"", "localhost", "host:", ":zero", ":1x", "host:70000"}) {
        std::string error;
        EXPECT_FALSE(engine::XDisplayAnswers(name, 300ms, error)) << name;
        EXPECT_EQ(error, "the X display name '" + name + "' is not of the form [host]:N") << name;
    }
}

}  // namespace
