// The more-games data that the plug-in hands over as JSON text:
//   {"apps": [{"pkm": "...", "title": "...", "des": "...", "icon": "...", "cover": "..."}, ...]}
// Entry 0 describes this game (title: the newest version number, cover: 1 when the update is required);
// the others are promoted apps.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct OneMoregame {
    std::string pkm;  // store package id
    std::string title;
    std::string des;
    std::string icon;  // image link
    std::string cover;
};

struct ListMoregame {
    std::vector<OneMoregame> apps;

    // Empty text gives an empty list. Text that is not this document gives an empty list with an error;
    // an entry that is not an object keeps its place as an empty entry (entries are addressed by index)
    // and is reported by index.
    static ListMoregame FromJson(const std::string& text);

    // A decimal whole number (surrounding spaces allowed), nothing otherwise.
    static std::optional<int> WholeNumber(const std::string& text);
};

}  // namespace game
