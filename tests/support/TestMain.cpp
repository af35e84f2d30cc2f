// The test programs' entry point. The content folder defaults to the repository's, as the app's does, so a
// test program run by hand from any folder finds the content without CITY_CONTENT.
#include <gtest/gtest.h>

#include "engine/data/ContentRoot.h"

int main(int argc, char** argv) {
    engine::SetDefaultContentRoot(CITY_DEFAULT_CONTENT);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
