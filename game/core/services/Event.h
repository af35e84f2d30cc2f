// Event: a typed multicast callback list, added to and removed from by owner and callback and raised by
// its owner. Raising calls the subscribers present when it starts, in the order they were added; those
// whose owner has been destroyed are skipped. A copied component starts with no subscribers.
#pragma once

#include <vector>

#include "game/core/services/Delegate.h"

namespace game {

template <typename... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Add(Handler handler) {
        if (handler)
            handlers_.push_back(std::move(handler));
    }
    template <typename T>
    void Add(T* target, void (T::*method)(Args...)) {
        Add(Handler(target, method));
    }
    // Removes the last subscription equal to the handler; nothing when there is none.
    void Remove(const Handler& handler) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == handler) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    template <typename T>
    void Remove(T* target, void (T::*method)(Args...)) {
        Remove(Handler(target, method));
    }

    // Drops every subscriber.
    void Clear() { handlers_.clear(); }

    // Whether some live subscriber would be called.
    bool HasSubscribers() const {
        for (const Handler& h : handlers_)
            if (h.IsAlive())
                return true;
        return false;
    }

    void Raise(Args... args) const {
        if (handlers_.empty())
            return;
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (h.IsAlive())
                h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace game
