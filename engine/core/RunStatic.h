// RunStatic: a static of the game that lives for one run, as a static lives for one launch of the game on a
// device. A run starts when a runtime is made while no other is alive; the value is back at its first value
// in each run, so that runs made one after another in one process (tests, tools) play alike.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// The number of the current run: raised each time a runtime is made while no other is alive.
extern std::uint64_t g_runNumber;
}  // namespace detail

template <typename T>
class RunStatic {
public:
    RunStatic() = default;
    template <typename... Args>
    explicit RunStatic(Args&&... args) : initial_(args...), value_(std::forward<Args>(args)...) {}

    T& get() {
        if (run_ != detail::g_runNumber) {
            value_ = initial_;
            run_ = detail::g_runNumber;
        }
        return value_;
    }
    operator T&() { return get(); }
    T* operator->() { return &get(); }
    RunStatic& operator=(const T& value) {
        get() = value;
        return *this;
    }

private:
    static_assert(std::is_copy_assignable_v<T>, "a run static starts each run as a copy of its first value");
    T initial_{};
    T value_{};
    std::uint64_t run_ = 0;
};

}  // namespace engine
