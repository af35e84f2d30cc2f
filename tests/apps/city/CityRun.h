// Running the game app as the command runs it, for the playtests: a temporary folder per test for input
// scripts, screenshots and the preference store, and a run that hands back its status, output and summary.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/city/CityApp.h"
#include "engine/data/Json.h"
#include "engine/math/Vector3.h"

namespace citytest {

// What one run leaves behind. The status stays -1 when the arguments were refused and the app
// never started, which keeps that apart from a run that ended with 0.
struct AppRun {
    int status = -1;
    std::string out;
    std::string err;
    city::CitySummary summary;
};

// Base for playtests: the constructor makes the folder, the helpers place files in it, and the
// destructor removes it with everything the runs wrote.
class CityRunTest : public ::testing::Test {
protected:
    CityRunTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps apart two test processes that run the same test at the same time.
        folder = std::filesystem::temp_directory_path() / "city-playtests" /
                 (std::string(test->name()) + "." + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~CityRunTest() override {
        // Taking the error code keeps a failed clean-up from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string Write(const std::string& relative, const std::string& text) const {
        const auto path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed to a run.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Path(const std::string& relative) const { return (folder / relative).string(); }

    // Runs the app with the arguments and a data folder of its own.
    AppRun Run(std::vector<std::string> args) {
        args.push_back("--data-dir");
        // The first run gets data0, the next data1, so preferences saved by one run are not read
        // by the next.
        args.push_back((folder / ("data" + std::to_string(runs++))).string());
        AppRun run;
        std::string error;
        auto options = city::CityOptions::Parse(args, error);
        // An ASSERT would not compile here, since it returns without a value; the check records
        // the failure and the test below leaves by hand.
        EXPECT_TRUE(options) << error;
        if (!options)
            return run;
        char* out = nullptr;
        char* err = nullptr;
        size_t outSize = 0, errSize = 0;
        std::FILE* outStream = open_memstream(&out, &outSize);
        std::FILE* errStream = open_memstream(&err, &errSize);
        city::CityApp app(*options);
        run.status = app.Run(outStream, errStream);
        // The memory streams set their pointer and size when flushed or closed, so both are closed
        // before the text is copied. The lengths are passed on, which keeps any zero bytes in the
        // output.
        std::fclose(outStream);
        std::fclose(errStream);
        run.out.assign(out, outSize);
        run.err.assign(err, errSize);
        // The stream allocates its buffer with malloc and leaves it to the caller to free.
        std::free(out);
        std::free(err);
        run.summary = app.summary();
        return run;
    }

    // Where the game scene's player starts.
    static engine::Vector3 PlayerStart() {
        // The environment variable CITY_CONTENT must be set, as a path cannot be built from a null
        // pointer.
        std::ifstream in(std::filesystem::path(std::getenv("CITY_CONTENT")) / "Scenes" /
                         "SmallCity (Simple).json");
        const auto scene = engine::Json::parse(in);
        // Searches only the scene's top-level objects and takes the first match.
        for (const auto& o : scene["objects"])
            if (o["name"] == "PlayerInitPosition") {
                const auto& p = o["transform"]["position"];
                return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
            }
        ADD_FAILURE() << "no PlayerInitPosition";
        return engine::Vector3::zero;
    }

    std::filesystem::path folder;
    int runs = 0;
};

}  // namespace citytest
