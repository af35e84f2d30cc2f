// DataWriter: writes objects, templates and assets in the data format, for tools that make content and for
// round trips. References inside the written objects become paths (and ids where a path is ambiguous);
// loaded templates and assets are named; anything else cannot be written and is reported.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/WriteContext.h"

namespace engine {

class Component;
class ContentLibrary;
class GameObject;
class ScriptableObject;

class DataWriter : public WriteContext {
public:
    // The library names loaded templates and assets (may be null); the label names the file in reports.
    DataWriter(ContentLibrary* library, std::string label);

    // {"objects": [...]}: a scene file of these roots and their subtrees.
    Json WriteScene(const std::vector<GameObject*>& roots);
    // {"root": {...}}: a template file of the object and its subtree.
    Json WriteTemplate(const GameObject& root);
    // {"type": ..., "fields": {...}}: an asset file.
    Json WriteAsset(const ScriptableObject& asset);

    // Writes the object as an instance of the named template: its name, active switch and pose, the rest
    // being the template's (the object is a copy of it, changed at most in those), and each of the
    // overridden components (the copy's own or its children's, the first of its type on its object) as
    // an override of all its fields.
    void WriteAsInstance(const GameObject* copy, std::string templateName,
                         std::vector<const Component*> overridden = {}) {
        instances_[copy] = {std::move(templateName), std::move(overridden)};
    }

    const LoadReport& report() const { return report_; }
    Json Reference(const Object* target) override;

private:
    Json WriteTree(const std::vector<const GameObject*>& roots, const std::string& pointer);
    Json WriteObject(const GameObject& object, const std::string& pointer);
    void IndexPaths(const GameObject& object, const std::string& parentPath);
    void AddIds(Json& document);

    ContentLibrary* library_;
    std::string label_;
    LoadReport report_;
    std::unordered_map<const GameObject*, std::string> paths_;
    std::unordered_map<const Component*, std::string> pointers_;  // where each component sits in the document
    std::unordered_map<const Component*, std::string> ids_;
    struct Instance {
        std::string templateName;
        std::vector<const Component*> overridden;
    };
    Json WriteOverrides(const GameObject& copy, const std::vector<const Component*>& overridden);

    std::unordered_map<const GameObject*, Instance> instances_;
};

}  // namespace engine
