// Every fuzz target replays its seeds (the shipped files and those it makes) and the crash cases kept
// in fuzz/regressions/<target>/: each once crashed or broke a promise, and must never again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "fuzz/FuzzTargets.h"

namespace fuzz {

void PrintTo(const Target& target, std::ostream* os) {
    *os << target.name;
}

}  // namespace fuzz

namespace {

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (std::filesystem::is_regular_file(place, ec))
        return {place};
    if (!std::filesystem::is_directory(place, ec))
        return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(place))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void Replay(const fuzz::Target& target, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    SCOPED_TRACE(file.string());
    target.run(bytes.data(), bytes.size());
}

class FuzzReplayTest : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzReplayTest, SeedsAndKeptCrashesRunCleanly) {
    const fuzz::Target& target = GetParam();
    int replayed = 0;
    for (const std::string& seed : target.seeds)
        for (const auto& file : FilesUnder(fuzz::ContentFolder() / seed)) {
            Replay(target, file);
            ++replayed;
        }
    if (target.makeSeeds) {
        const auto made = std::filesystem::temp_directory_path() /
                          ("city-fuzz-seeds-" + std::string(target.name) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        target.makeSeeds(made);
        for (const auto& file : FilesUnder(made)) {
            Replay(target, file);
            ++replayed;
        }
        std::filesystem::remove_all(made);
    }
    EXPECT_GT(replayed, 0) << "a fuzz target without seeds";
    for (const auto& file : FilesUnder(std::filesystem::path("fuzz/regressions") / target.name))
        Replay(target, file);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
