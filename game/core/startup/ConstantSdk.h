// ConstantSdk: holds the plug-in facade that the splash creates; it lasts for the whole run (kept with the
// runtime, so each runtime starts without one).
#pragma once

#include <memory>

#include "game/core/sdk/SDKControl.h"

namespace game {

class ConstantSdk {
public:
    ConstantSdk() = delete;

    // Empty until the splash has created the facade.
    static std::shared_ptr<SDKControl>& sdkControl();
};

}  // namespace game
