// The libFuzzer entry points. The target is the one named by CITY_FUZZ_TARGET; without it the program
// lists the targets ("name<TAB>seed folder or file below the content folder<TAB>...", one a line) and
// ends. With CITY_FUZZ_SEEDS naming a folder, a target that makes seeds of its own writes them there
// first.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {

const fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("CITY_FUZZ_TARGET");
    if (!name || !*name) {
        for (const fuzz::Target& t : fuzz::Targets()) {
            std::string line = t.name;
            for (const std::string& seed : t.seeds)
                line += "\t" + seed;
            std::printf("%s\n", line.c_str());
        }
        std::exit(0);
    }
    target = fuzz::FindTarget(name);
    if (!target)
        fuzz::Fail(std::string("no fuzz target named ") + name);
    if (const char* folder = std::getenv("CITY_FUZZ_SEEDS"); folder && *folder && target->makeSeeds) {
        std::filesystem::create_directories(folder);
        target->makeSeeds(folder);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(data, size);
    return 0;
}
