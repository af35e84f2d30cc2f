// The base of the rows of the quest and dog settings: a string id and a disabled switch.
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"

namespace game {

struct SettingsItem {
    std::string id;
    bool isDisabled = false;

    const std::string& ID() const { return id; }
    bool IsDisabled() const { return isDisabled; }

    static void Describe(engine::TypeBuilder<SettingsItem>& t);
};

}  // namespace game
