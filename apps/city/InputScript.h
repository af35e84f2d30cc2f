// InputScript: a timed script of the game's logical buttons and axes (the format is in docs/city.md).
// Times are seconds of game time since the game scene started.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace city {

struct InputScript {
    struct Step {
        int index = 0;  // its place in the file
        double at = 0;
        std::vector<std::string> press;                   // down for one frame
        std::vector<std::string> hold;                    // down until released
        std::vector<std::string> release;                 // up
        std::vector<std::pair<std::string, float>> axes;  // -1..1; 0 lets go
        std::vector<std::string> click;                   // UI elements by path, clicked with the mouse
    };
    // In time order (steps of the same time in file order).
    std::vector<Step> steps;

    // Nothing, with `error` naming the file and the step, for a script that cannot be played.
    static std::optional<InputScript> Parse(const std::string& json, const std::string& source,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::string& path, std::string& error);
};

}  // namespace city
