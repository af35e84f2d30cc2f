// Calls a callback that may be empty.
#pragma once

#include <functional>
#include <utility>

namespace game::ActionExtensions {

template <typename... Params, typename... Args>
void SafeInvoke(const std::function<void(Params...)>& callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

}  // namespace game::ActionExtensions
