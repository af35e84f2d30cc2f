// lookgen: writes the look's content (clips, figure meshes, palette materials, look templates) into the
// content folder.
//   lookgen [--content DIR]
// The folder defaults to CITY_CONTENT or "content".
#include <cstdio>
#include <string>

#include "engine/data/ContentRoot.h"
#include "tools/lookgen/LookGenerator.h"

int main(int argc, char** argv) {
    std::filesystem::path content = engine::ContentRoot();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else {
            std::fprintf(stderr, "usage: lookgen [--content DIR]\n");
            return 2;
        }
    }
    const auto files = lookgen::LookGenerator::Generate();
    std::string error;
    if (!lookgen::LookGenerator::Write(files, content, error)) {
        std::fprintf(stderr, "lookgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %zu files under %s\n", files.size(), content.string().c_str());
    return 0;
}
