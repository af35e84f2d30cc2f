#include "tests/support/TempPath.h"

#include <unistd.h>

namespace test_support {

std::filesystem::path ProcessTempPath(const std::string& stem, const std::string& extension) {
    return std::filesystem::temp_directory_path() / (stem + "." + std::to_string(getpid()) + extension);
}

}  // namespace test_support
