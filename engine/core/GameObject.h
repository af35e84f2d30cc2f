// GameObject: a named scene object with a tag, a layer, an active flag, a Transform and components.
// The scene owns its objects; an object owns its components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Makes an object in the active scene (or the given one), active, at the origin.
    static GameObject* Create(const std::string& name = "New Game Object", Scene* scene = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    // Setting an undefined tag is refused with an error (TagNotDefined).
    void SetTag(const std::string& tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool value) { isStatic_ = value; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the creation and enable hooks (or the disable hooks) of the whole subtree before it returns.
    void SetActive(bool value);

    // Components
    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        TypeOf<T>();
        return static_cast<T*>(AddComponentInstance(std::unique_ptr<Component>(new T())));
    }
    Component* AddComponent(const TypeInfo& type);
    // Takes ownership of a component made elsewhere (data loading, template copies).
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    // Lookups by type find derived types and interfaces too (see ComponentAs).
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (!c->IsAlive())
                continue;
            if (auto* t = ComponentAs<T>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (!c->IsAlive())
                continue;
            if (auto* t = ComponentAs<T>(c.get()))
                out.push_back(t);
        }
    }
    // Depth first from this object; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy_)
                continue;
            if (T* c = go->GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Transform* t = transform_; t; t = t->parent()) {
            GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy_)
                continue;
            go->GetComponents(out);
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Bumped whenever a component is added or removed; caches of what an object carries compare it.
    unsigned long long componentVersion() const { return componentVersion_; }

    // Calls a method registered by name on every script of this object (and, for Broadcast, its
    // children; for Upwards, its parents). With requireReceiver a call nobody takes logs an error.
    void SendMessage(const std::string& method, const MessageArg& arg = {}, bool requireReceiver = true);
    void BroadcastMessage(const std::string& method, const MessageArg& arg = {}, bool requireReceiver = true);
    void SendMessageUpwards(const std::string& method, const MessageArg& arg = {},
                            bool requireReceiver = true);

    // Finding objects in the loaded scenes (active objects only).
    static GameObject* Find(const std::string& nameOrPath);
    // An undefined tag throws TagNotDefined, which callers may catch.
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    // Recomputes activeInHierarchy after a change of the own flag or of the parent, running hooks.
    void UpdateActiveInHierarchy();

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;
    friend class TreeCopier;
    GameObject();
    // Sets activeInHierarchy over the subtree, running the deactivation hooks at once and collecting the
    // objects activated, whose hooks run once the whole subtree is active.
    void UpdateActiveFlags(std::vector<Ref<GameObject>>& activated);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        GetComponents(out);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }
    int SendToSelf(const std::string& method, const MessageArg& arg);
    // Sets the tag without checking it is defined, keeping the scene's tag index.
    void AssignTag(const std::string& tag);

    std::vector<std::unique_ptr<Component>> components_;
    unsigned long long componentVersion_ = 0;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool isStatic_ = false;
    bool activeSelf_ = true;

    // Runtime state
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    long long sequence_ = 0;
    size_t sceneIndex_ = 0;  // slot in the scene's object list
};

// Component lookups that forward to the component's object.
template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}

}  // namespace engine
