// NotImplementedError: raised by an operation that makes no sense for a type (a throw-out state of a
// vehicle nobody can be thrown out of); callers never ask for it in play.
#pragma once

#include <stdexcept>
#include <string>

namespace game {

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& message = "The operation is not implemented.")
        : std::logic_error(message) {}
};

}  // namespace game
