// Scene: owns a set of GameObjects (roots in order) and its scene systems.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class GameObject;
class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name, int buildIndex, bool holdsTemplates = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    // A template holder keeps objects that are copied, never run: they report inactive in hierarchy.
    bool holdsTemplates() const { return holdsTemplates_; }
    Runtime& runtime() const { return runtime_; }

    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // Every object of the scene in creation order (children included).
    std::vector<GameObject*> AllObjects() const;
    size_t objectCount() const { return liveCount_; }

    // The scene's system of type T, created on first use. Systems are keyed by an address per type, so
    // that lookups (physics queries make many) hash a pointer, not a type name.
    template <typename T>
    T& System() {
        auto it = systems_.find(SystemKey<T>());
        if (it != systems_.end())
            return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>();
        T& ref = *system;
        AddSystem(SystemKey<T>(), std::move(system));
        return ref;
    }
    template <typename T>
    T* FindSystem() const {
        auto it = systems_.find(SystemKey<T>());
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second);
    }
    const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systemList_; }
    // Bumped whenever a component is added to or removed from an object of the scene.
    unsigned long long componentEpoch() const { return componentEpoch_; }
    // Bumped whenever an object of the scene gets another parent (or none).
    unsigned long long hierarchyEpoch() const { return hierarchyEpoch_; }
    // The scene's objects with the tag, in creation order; nothing for "Untagged", which is not indexed.
    const std::vector<GameObject*>* TaggedObjects(const std::string& tag) const;

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;

    template <typename T>
    static const void* SystemKey() {
        static const char key = 0;
        return &key;
    }
    void AddSystem(const void* key, std::unique_ptr<SceneSystem> system);
    void Adopt(std::unique_ptr<GameObject> object, bool asRoot);
    std::unique_ptr<GameObject> Release(GameObject* object);
    void OnReparented(GameObject* object, bool wasRoot, bool isRoot, Scene* newScene);
    int RootIndexOf(const GameObject* object) const;
    void SetRootIndex(GameObject* object, int index);
    void Compact();
    void IndexTag(GameObject* object);
    void UnindexTag(GameObject* object);

    Runtime& runtime_;
    std::string name_;
    int buildIndex_;
    bool holdsTemplates_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;  // holes (null) until compacted
    size_t liveCount_ = 0;
    std::vector<GameObject*> roots_;
    std::unordered_map<const void*, SceneSystem*> systems_;
    std::vector<std::unique_ptr<SceneSystem>> systemList_;
    unsigned long long componentEpoch_ = 0;
    unsigned long long hierarchyEpoch_ = 0;
    // Tagged objects by tag, each list in the order of objects_ (finds by tag read it, not every object).
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
};

}  // namespace engine
