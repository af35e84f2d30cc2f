#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/viewer/PngFile.h"
#include "engine/viewer/Viewer.h"
#include "tests/support/TempPath.h"

namespace test_support {

engine::Color32 Screenshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return engine::Color32(0, 0, 0, 0);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    if (rgba.size() < i + 4)
        return engine::Color32(0, 0, 0, 0);
    return engine::Color32(static_cast<unsigned char>(rgba[i]), static_cast<unsigned char>(rgba[i + 1]),
                           static_cast<unsigned char>(rgba[i + 2]), 255);
}

Screenshot TakeScreenshot(engine::Runtime& runtime, int width, int height, const std::string& name) {
    const std::string path = ProcessTempPath(name, ".png").string();
    std::string error;
    Screenshot shot;
    EXPECT_TRUE(engine::WriteScreenshot(runtime, width, height, path, error)) << error;
    EXPECT_TRUE(engine::ReadPng(path, shot.width, shot.height, shot.rgba, error)) << error;
    if (!std::getenv("CITY_KEEP_SCREENSHOT"))
        std::filesystem::remove(path);
    return shot;
}

}  // namespace test_support
