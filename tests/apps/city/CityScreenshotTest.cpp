// A screenshot of the city five seconds into the game scene: the requested size, and the sky, the ground
// under the player and the buildings along the street in colours of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "apps/city/CityApp.h"
#include "apps/city/WritablePath.h"
#include "engine/viewer/PngFile.h"
#include "tests/apps/city/CityAppFixture.h"

namespace {

struct Rgb {
    int r, g, b;
    int DistanceTo(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

TEST(CityScreenshot, TheCityAtFiveSecondsShowsSkyGroundAndBuildings) {
    const auto folder = std::filesystem::temp_directory_path() / ("city-shot-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "city.png").string();

    std::string error;
    auto options = city::CityOptions::Parse({"--menu-start", "--screenshot", path, "--at", "5", "--size",
                                             "320x180", "--data-dir", (folder / "data").string()},
                                            error);
    ASSERT_TRUE(options) << error;
    std::FILE* null = std::fopen("/dev/null", "w");
    city::CityApp app(*options);
    ASSERT_EQ(app.Run(null, null), 0);
    std::fclose(null);
    // The shot is taken on the first frame from 5 s on, at 45 frames a second.
    EXPECT_NEAR(app.summary().gameSceneSeconds, 5.0, 0.023);

    int width = 0, height = 0;
    std::string rgba;
    ASSERT_TRUE(engine::ReadPng(path, width, height, rgba, error)) << error;
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 180);
    const auto at = [&](float x, float y) {
        const size_t i =
            (static_cast<size_t>(y * (height - 1)) * width + static_cast<size_t>(x * (width - 1))) * 4;
        return Rgb{static_cast<unsigned char>(rgba[i]), static_cast<unsigned char>(rgba[i + 1]),
                   static_cast<unsigned char>(rgba[i + 2])};
    };
    std::set<int> colours;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 97)
        colours.insert((static_cast<unsigned char>(rgba[i]) << 16) |
                       (static_cast<unsigned char>(rgba[i + 1]) << 8) |
                       static_cast<unsigned char>(rgba[i + 2]));
    EXPECT_GT(colours.size(), 20u);

    // The camera stands behind the player on the park's sidewalk, looking north up the street: the sky
    // above the street's far end, the sidewalk at the bottom, the buildings east of the street at the right.
    const Rgb sky = at(0.5f, 0.02f), ground = at(0.5f, 0.98f), building = at(0.9f, 0.2f);
    EXPECT_GT(sky.b, sky.r + 40) << "the sky is blue";
    EXPECT_GT(sky.DistanceTo(ground), 60);
    EXPECT_GT(sky.DistanceTo(building), 60);
    EXPECT_GT(ground.DistanceTo(building), 30);
    std::filesystem::remove_all(folder);
}

using ScreenshotPathTest = city::test::CityAppFixture;

TEST_F(ScreenshotPathTest, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheRun) {
    Write("a-file", "x");
    std::filesystem::create_directories(folder / "shot.png");
    const std::string missing = (folder / "missing").string();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {missing + "/city.png", "the folder '" + missing + "' does not exist"},
        {(folder / "a-file" / "city.png").string(), "'" + (folder / "a-file").string() + "' is not a folder"},
        {(folder / "shot.png").string(), "it is a folder"},
        {"/proc/city.png", "the folder '/proc' takes no new files"},
    };
    for (const auto& [path, reason] : cases) {
        const city::test::AppRun run = Run({"--menu-start", "--screenshot", path, "--at", "5"});
        EXPECT_EQ(run.status, 2) << path;
        EXPECT_EQ(run.err, "city: cannot write the screenshot '" + path + "': " + reason + "\n");
        EXPECT_EQ(run.summary.frames, 0) << path;
    }
}

TEST_F(ScreenshotPathTest, TheCheckLeavesNoFileBehindAndKeepsAnExistingOne) {
    std::string error;
    const auto fresh = folder / "fresh.png";
    EXPECT_TRUE(city::CanWriteFile(fresh.string(), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(fresh));
    const std::string kept = Write("kept.png", "old picture");
    EXPECT_TRUE(city::CanWriteFile(kept, error)) << error;
    std::ifstream in(kept);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old picture");
    // A bare name is written in the working folder.
    EXPECT_TRUE(city::CanWriteFile("city-check-" + std::to_string(getpid()) + ".png", error)) << error;
}

}  // namespace
