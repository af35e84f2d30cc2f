// Runs the game app as the command does, in a temporary folder of its own, and keeps what it printed and
// its end summary.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/city/CityApp.h"
#include "engine/math/Vector3.h"

namespace city::test {

// Where the game scene's player starts.
engine::Vector3 PlayerStart();

struct AppRun {
    int status = -1;
    std::string out;
    std::string err;
    city::CitySummary summary;
};

class CityAppFixture : public ::testing::Test {
protected:
    CityAppFixture();
    ~CityAppFixture() override;

    // Writes a file under the test's folder; its path.
    std::string Write(const std::string& relative, const std::string& text) const;
    // Runs the app with the arguments and a data folder of its own (a fresh one unless named), on the
    // given content folder (the repository's when empty); `prepare` sees the app before it runs.
    AppRun Run(std::vector<std::string> args, const std::string& content = "", const std::string& data = "",
               const std::function<void(CityApp&)>& prepare = {});

    std::filesystem::path folder;
    int runs = 0;
};

}  // namespace city::test
