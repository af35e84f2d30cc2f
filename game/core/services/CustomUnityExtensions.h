// Component lookups that log what they miss, a breadth-first search by name, object paths and a tag test
// that accepts destroyed objects. {0} in the messages is the type's full name, {1} the object's name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::CustomUnityExtensions {

namespace detail {
void LogNotFound(const char* format, const engine::TypeInfo& type, const engine::GameObject* from);
// The shared queue of the breadth-first search (not re-entrant; nothing calls back while it is used).
std::vector<engine::Transform*>& SearchQueue();
}  // namespace detail

template <typename T>
T* GetComponentSafe(const engine::GameObject* gameObject) {
    T* found = gameObject ? gameObject->GetComponent<T>() : nullptr;
    if (!found)
        detail::LogNotFound("Component '{0}' not found on game object with name '{1}'.", engine::TypeOf<T>(),
                            gameObject);
    return found;
}
template <typename T>
T* GetComponentSafe(const engine::Component* component) {
    return GetComponentSafe<T>(component ? component->gameObject() : nullptr);
}

// The engine's own search of the object and its descendants.
template <typename T>
T* GetComponentInChildrenSafe(const engine::GameObject* gameObject, bool includeInactive = false) {
    T* found = gameObject ? gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
    if (!found)
        detail::LogNotFound("Component '{0}' not found in children of game object with name '{1}'.",
                            engine::TypeOf<T>(), gameObject);
    return found;
}
// The component form does not log.
template <typename T>
T* GetComponentInChildrenSafe(const engine::Component* component, bool includeInactive = false) {
    return component ? component->GetComponentInChildren<T>(includeInactive) : nullptr;
}

// The first T on the object or, walking up, on its nearest ancestor that has one.
template <typename T>
T* GetComponentInParents(const engine::GameObject* gameObject) {
    if (!gameObject)
        return nullptr;
    for (const engine::Transform* t = gameObject->transform(); t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>())
            return found;
    return nullptr;
}
template <typename T>
T* GetComponentInParents(const engine::Component* component) {
    return GetComponentInParents<T>(component ? component->gameObject() : nullptr);
}
template <typename T>
T* GetComponentInParentsSafe(const engine::GameObject* gameObject) {
    T* found = GetComponentInParents<T>(gameObject);
    if (!found)
        detail::LogNotFound("Component '{0}' not found on parents of game object with name '{1}'.",
                            engine::TypeOf<T>(), gameObject);
    return found;
}
template <typename T>
T* GetComponentInParentsSafe(const engine::Component* component) {
    return GetComponentInParentsSafe<T>(component ? component->gameObject() : nullptr);
}

// Breadth first from the transform itself: the first object named `name` that carries a T.
template <typename T>
T* FindComponentDeep(engine::Transform* from, const std::string& name) {
    if (!from)
        return nullptr;
    std::vector<engine::Transform*>& queue = detail::SearchQueue();
    queue.clear();
    queue.push_back(from);
    T* found = nullptr;
    for (size_t head = 0; head < queue.size() && !found; ++head) {
        engine::Transform* t = queue[head];
        if (t->gameObject()->name() == name)
            found = t->gameObject()->GetComponent<T>();
        for (engine::Transform* child : t->children())
            queue.push_back(child);
    }
    queue.clear();
    return found;
}

// FindComponentDeep from the component's object; without includeInactive a match whose own object is
// inactive (its own flag, not its parents') is dropped.
template <typename T>
T* GetComponentInChildren(const engine::Component* component, const std::string& name,
                          bool includeInactive = false) {
    if (!engine::IsAlive(component))
        return nullptr;
    T* found = FindComponentDeep<T>(component->transform(), name);
    if (found && !includeInactive && !found->gameObject()->activeSelf())
        return nullptr;
    return found;
}

// The names of the object's ancestors, root first, and its own, joined by "/".
std::string GetFullPath(const engine::GameObject* gameObject);
// False for an empty or destroyed object, else whether it has the tag.
bool CompareTagSafe(const engine::GameObject* gameObject, const std::string& tag);
// Whether the object and its parents below `root` are switched on themselves (while a scene is still
// being made, being active in the hierarchy is not settled yet).
bool ActiveBelow(const engine::Transform* transform, const engine::Transform* root);

}  // namespace game::CustomUnityExtensions
