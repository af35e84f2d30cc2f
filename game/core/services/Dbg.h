// Debugging aids without effect on the game.
#pragma once

#include <string>

#include "engine/core/Transform.h"

namespace game {

struct Dbg {
    static void LogActive(const engine::Transform* transform, const std::string& message) {
        (void)transform;
        (void)message;
    }
    static void LogActive(const engine::Transform* a, const engine::Transform* b,
                          const std::string& message) {
        (void)a;
        (void)b;
        (void)message;
    }
};

}  // namespace game
