// Delegate: a callback bound to an owner, comparable by what it is bound to (the same object and the
// same method, or the same owner for a function form). A callback whose owner is a destroyed engine
// object reports itself dead, so events and the message hub can skip it instead of calling into it.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace game {

template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    // Bound to an object's method; equal to any other delegate of the same object and method.
    template <typename T>
    Delegate(T* target, void (T::*method)(Args...)) : target_(target), invoke_(&CallMember<T>) {
        static_assert(sizeof(method) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
        Track(target);
    }

    // A function owned by `owner`; equal to any other function form of the same owner.
    template <typename O, typename F>
    requires std::invocable<F&, Args...> &&
        (!std::is_member_function_pointer_v<std::decay_t<F>>)Delegate(O* owner, F&& function)
        : target_(const_cast<void*>(static_cast<const void*>(owner))),
          invoke_(&CallFunction),
          function_(std::forward<F>(function)) {
        Track(owner);
    }

    explicit operator bool() const { return invoke_ != nullptr; }

    // False when the owner is an engine object that has been destroyed.
    bool IsAlive() const { return invoke_ != nullptr && (!tracked_ || life_); }

    void operator()(Args... args) const { invoke_(*this, std::forward<Args>(args)...); }

    // The object the delegate is bound to (its owner for the function form).
    const void* target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target_ == b.target_ && a.invoke_ == b.invoke_ && a.method_ == b.method_;
    }

private:
    using Invoker = void (*)(const Delegate&, Args...);

    template <typename O>
    void Track(O* owner) {
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            tracked_ = true;
            life_ = engine::Ref<engine::Object>(const_cast<std::remove_const_t<O>*>(owner));
        }
    }

    template <typename T>
    static void CallMember(const Delegate& self, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, self.method_.data(), sizeof(method));
        (static_cast<T*>(self.target_)->*method)(std::forward<Args>(args)...);
    }
    static void CallFunction(const Delegate& self, Args... args) {
        self.function_(std::forward<Args>(args)...);
    }

    void* target_ = nullptr;
    Invoker invoke_ = nullptr;
    std::array<unsigned char, 32> method_{};
    std::function<void(Args...)> function_;
    engine::Ref<engine::Object> life_;
    bool tracked_ = false;
};

}  // namespace game
