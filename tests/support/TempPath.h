// Paths under the temporary folder for one test process. Test runs of several checkouts share the machine
// (and its temporary folder) at once, so a fixed name there is overwritten or removed by another process
// running the same test: each name carries this process's id.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// The temporary folder's "<stem>.<pid><extension>".
std::filesystem::path ProcessTempPath(const std::string& stem, const std::string& extension = "");

}  // namespace test_support
