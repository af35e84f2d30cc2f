// Screenshots for tests: the runtime's scene drawn offscreen as the game's screenshot flag draws it, written
// to a PNG under the temporary folder and read back.
#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Color32.h"

namespace test_support {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::string rgba;  // rows from the top

    // The pixel at (x, y) from the top-left corner, opaque; transparent black outside the picture.
    engine::Color32 At(int x, int y) const;
};

// Writing or reading the file failing fails the test. The file is removed afterwards unless
// CITY_KEEP_SCREENSHOT is set.
Screenshot TakeScreenshot(engine::Runtime& runtime, int width, int height, const std::string& name);

}  // namespace test_support
