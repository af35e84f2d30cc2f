// Component: a part attached to a GameObject. Lifecycle hooks (Awake, OnEnable, OnDisable, OnDestroy) are
// virtual here so engine components (colliders, bodies, renderers) take part in activation like scripts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object yet and has run no callbacks.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // The registered type of this component (its dynamic type).
    const TypeInfo& GetTypeInfo() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <typename T>
    bool TryGetComponent(T*& out) const;

    void SendMessage(const std::string& method, const MessageArg& arg = {},
                     bool requireReceiver = true) const;

    // Creation hook: once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component has its own enabled switch (behaviours, colliders, renderers do; Transform
    // does not and always counts as enabled).
    virtual bool HasEnabledSwitch() const { return false; }
    // True while its enable hook has run and its disable hook has not (active object, enabled component).
    bool isActiveAndEnabled() const { return callbacksOn_; }
    // The enabled switch for code that handles components of any type (data files, tools): its state (true
    // for a component without one), and a setter that is false, changing nothing, without a switch.
    bool enabledSwitch() const { return !HasEnabledSwitch() || enabled_; }
    bool TrySetEnabled(bool enabled);

protected:
    // The raw enabled flag; components with an enabled switch expose it through SetEnabled.
    bool enabledFlag() const { return enabled_; }
    void SetEnabledFlag(bool enabled);

private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;

    GameObject* gameObject_ = nullptr;
    mutable const TypeInfo* typeInfo_ = nullptr;
    bool enabled_ = true;

    // Runtime state
    bool awoken_ = false;
    bool callbacksOn_ = false;
    bool destroying_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    long long sequence_ = 0;  // creation order, for deterministic dispatch
    int dispatchIndex_ = -1;  // slot in the runtime's update list, -1 when not in it
};

// The component as T, a class it derives from or an interface it implements, or nothing: what dynamic_cast
// answers, learnt once per concrete type and lookup type, so that later lookups read a table. Null gives
// nothing.
template <typename T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        if (!component)
            return nullptr;
        const TypeInfo& type = component->GetTypeInfo();
        const int slot = detail::LookupSlot<std::remove_cv_t<T>>();
        if (static_cast<size_t>(slot) < type.lookupOffsets.size()) {
            const std::int32_t offset = type.lookupOffsets[static_cast<size_t>(slot)];
            if (offset == detail::kNotThatType)
                return nullptr;
            if (offset != detail::kOffsetUnknown)
                return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
        T* cast = dynamic_cast<T*>(component);
        detail::LearnOffset(type, slot,
                            cast ? static_cast<std::int32_t>(reinterpret_cast<const char*>(cast) -
                                                             reinterpret_cast<const char*>(component))
                                 : detail::kNotThatType);
        return cast;
    }
}

}  // namespace engine
