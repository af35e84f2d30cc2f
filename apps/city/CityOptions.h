// CityOptions: what the command line of `city` asks for (the flags are listed in docs/city.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace city {

struct CityOptions {
    // How long to run: game seconds of the whole run, or a number of frames (0: not given).
    double seconds = 60.0;
    bool secondsGiven = false;
    long long frames = 0;
    std::string inputFile;
    bool menuStart = false;
    std::int32_t seed = 1;
    std::string dataDir;  // empty: the user's data folder
    bool offline = false;
    std::string logFile;
    bool window = false;
    std::string screenshot;
    double screenshotAt = 0.0;
    bool screenshotAtGiven = false;
    int width = 1280;
    int height = 720;
    bool help = false;
    // Not a flag: tests point the app at a content folder of their own (empty: CITY_CONTENT or the
    // repository's content folder).
    std::string contentRoot;

    // A flag as the help lists it: its name, its value's placeholder (empty for a switch), what it does.
    struct Flag {
        const char* name;
        const char* value;
        const char* meaning;
    };
    static const std::vector<Flag>& Flags();
    static const char* Usage();
    // Nothing, with `error` naming the flag, for a command line that cannot run.
    static std::optional<CityOptions> Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace city
