// ObjectTreeReader: makes objects from the object entries of a scene or template file, in two passes:
// first every object and component (template instances copied), then every field value and override, so
// that references by id and by path can point anywhere in the file. Nothing of what it makes runs here:
// scene loading and templates build in the template scene, where objects stay inactive.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/ReadContext.h"

namespace engine {

class Component;
class ContentLibrary;
class GameObject;
class Scene;
class Transform;

class ObjectTreeReader : public ReferenceScope {
public:
    // Objects nested deeper than this (counting the objects of template instances) are refused, which
    // keeps every recursive walk over a hierarchy (copies, activation, teardown) shallow.
    static constexpr int kMaxDepth = 100;

    ObjectTreeReader(ContentLibrary& library, std::string label, LoadReport& report);

    // Pass 1: the object of one entry with its subtree, under parent or as a root of scene (a root of the
    // file either way). Problems are reported; what can be made is made, so later problems show too.
    GameObject* Create(const Json& entry, Scene& scene, Transform* parent, const std::string& defaultName);
    // Called with each root of the file as soon as it exists, before its subtree is made.
    void SetOnRoot(std::function<void(GameObject*)> onRoot) { onRoot_ = std::move(onRoot); }
    // Pass 2: the field values and the overrides of template instances.
    void ReadFields();

    const std::vector<GameObject*>& roots() const { return roots_; }
    Object* FindId(const std::string& id) const override;
    GameObject* FindPath(const std::string& path) const override;

private:
    struct PendingFields {
        Component* component;
        const Json* fields;
        std::string objectPath;
    };
    struct PendingOverrides {
        GameObject* instance;
        const Json* overrides;
        std::string objectPath;
    };

    // depth: the entry's level below the file's root (1 for a root), plus the levels above the parent.
    GameObject* Make(const Json& entry, Scene& scene, Transform* parent, const std::string& defaultName,
                     const std::string& parentPath, int depth);
    GameObject* MakeInstance(const std::string& templateName, Scene& scene, Transform* parent);
    void ReadObjectKeys(const Json& entry, GameObject& object, bool instance, const std::string& path,
                        Scene& scene, int depth);
    void ReadTransform(const Json& data, Transform& transform);
    void AddComponents(const Json& list, GameObject& object, const std::string& path);
    void ApplyOverride(const Json& entry, GameObject& instance);
    // The object of the instance an override names (the root without "object"); reports a missing one.
    GameObject* OverrideTarget(const Json& entry, GameObject& instance);
    void AddOverrideComponents(const PendingOverrides& pending);
    void CheckValues(Component& component, const std::string& path);
    void Register(const Json& id, Object* target);

    ContentLibrary& library_;
    ReadContext context_;
    std::function<void(GameObject*)> onRoot_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, std::vector<GameObject*>> rootsByName_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<PendingFields> fields_;
    std::vector<PendingOverrides> overrides_;
    std::vector<std::pair<Component*, std::string>> overridden_;  // components whose fields overrides set
};

}  // namespace engine
