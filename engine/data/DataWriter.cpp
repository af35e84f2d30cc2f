#include "engine/data/DataWriter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/RecordFields.h"
#include "engine/data/ReferenceCodec.h"
#include "engine/data/ScriptableObject.h"

namespace engine {

DataWriter::DataWriter(ContentLibrary* library, std::string label)
    : library_(library), label_(std::move(label)) {}

Json DataWriter::WriteScene(const std::vector<GameObject*>& roots) {
    std::vector<const GameObject*> list(roots.begin(), roots.end());
    Json document = {{"objects", WriteTree(list, "/objects")}};
    AddIds(document);
    return document;
}

Json DataWriter::WriteTemplate(const GameObject& root) {
    paths_.clear();
    IndexPaths(root, "");
    Json document = {{"root", WriteObject(root, "/root")}};
    AddIds(document);
    return document;
}

Json DataWriter::WriteAsset(const ScriptableObject& asset) {
    const TypeInfo& type = TypeRegistry::Instance().GetOrAdd(typeid(asset));
    return {{"type", type.fullName}, {"fields", WriteObjectFields(asset, type, *this)}};
}

Json DataWriter::WriteTree(const std::vector<const GameObject*>& roots, const std::string& pointer) {
    paths_.clear();
    for (const GameObject* root : roots)
        IndexPaths(*root, "");
    Json list = Json::array();
    for (size_t i = 0; i < roots.size(); ++i)
        list.push_back(WriteObject(*roots[i], pointer + "/" + std::to_string(i)));
    return list;
}

void DataWriter::IndexPaths(const GameObject& object, const std::string& parentPath) {
    std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
    paths_.emplace(&object, path);
    for (Transform* child : object.transform()->children())
        IndexPaths(*child->gameObject(), path);
}

Json DataWriter::WriteObject(const GameObject& object, const std::string& pointer) {
    auto instance = instances_.find(&object);
    Json entry = instance == instances_.end()
                     ? Json{{"name", object.name()}}
                     : Json{{"template", instance->second.templateName}, {"name", object.name()}};
    if (object.tag() != "Untagged")
        entry["tag"] = object.tag();
    if (object.layer() != 0) {
        std::string layer =
            Runtime::Current() ? Runtime::Current()->settings().LayerToName(object.layer()) : "";
        entry["layer"] = layer.empty() ? Json(object.layer()) : Json(layer);
    }
    if (!object.activeSelf())
        entry["active"] = false;
    if (object.isStatic())
        entry["static"] = true;

    const Transform& t = *object.transform();
    Json transform = Json::object();
    if (t.localPosition() != Vector3::zero)
        transform["position"] = Vector3Codec().WriteValue(t.localPosition(), *this);
    if (t.localRotation() != Quaternion::identity)
        transform["rotation"] = QuaternionCodec().WriteValue(t.localRotation(), *this);
    if (t.localScale() != Vector3::one)
        transform["scale"] = Vector3Codec().WriteValue(t.localScale(), *this);
    if (!transform.empty())
        entry["transform"] = std::move(transform);
    if (instance != instances_.end()) {
        if (!instance->second.overridden.empty())
            entry["overrides"] = WriteOverrides(object, instance->second.overridden);
        return entry;
    }

    Json components = Json::array();
    for (const auto& c : object.components()) {
        if (c.get() == &t || !c->IsAlive())
            continue;
        const TypeInfo& type = c->GetTypeInfo();
        pointers_[c.get()] = pointer + "/components/" + std::to_string(components.size());
        Json component = {{"type", type.fullName}};
        if (!c->enabledSwitch())
            component["enabled"] = false;
        Json fields = WriteObjectFields(*c, type, *this);
        if (!fields.empty())
            component["fields"] = std::move(fields);
        components.push_back(std::move(component));
    }
    if (!components.empty())
        entry["components"] = std::move(components);

    Json children = Json::array();
    for (Transform* child : t.children())
        children.push_back(
            WriteObject(*child->gameObject(), pointer + "/children/" + std::to_string(children.size())));
    if (!children.empty())
        entry["children"] = std::move(children);
    return entry;
}

Json DataWriter::WriteOverrides(const GameObject& copy, const std::vector<const Component*>& overridden) {
    Json overrides = Json::array();
    for (const Component* c : overridden) {
        if (!IsAlive(c))
            continue;
        // The component's object by its path below the copy.
        std::string path;
        const Transform* t = c->transform();
        while (t && t != copy.transform()) {
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
            t = t->parent();
        }
        if (!t) {
            report_.Add({label_, "", "", "", "cannot override " + DescribeTarget(c) + " (not in the copy)"});
            continue;
        }
        const TypeInfo& type = c->GetTypeInfo();
        Json entry = Json::object();
        if (!path.empty())
            entry["object"] = path;
        entry["component"] = type.fullName;
        entry["fields"] = WriteObjectFields(*c, type, *this);
        overrides.push_back(std::move(entry));
    }
    return overrides;
}

Json DataWriter::Reference(const Object* target) {
    if (!IsAlive(target))
        return nullptr;
    auto* mutableTarget = const_cast<Object*>(target);
    GameObject* object = OwningGameObject(mutableTarget);
    if (library_) {
        if (std::string name = library_->AssetName(target); !name.empty())
            return {{"asset", name}};
        if (std::string name = library_->SharedName(target); name.rfind("builtin:", 0) == 0)
            return {{"builtin", name.substr(8)}};
    }
    auto path = object ? paths_.find(object) : paths_.end();
    // A loaded template is named, unless it is what is being written (its references stay inside it).
    if (library_ && object && path == paths_.end())
        if (std::string name = library_->TemplateName(object); !name.empty())
            return {{"template", name}};
    if (path == paths_.end()) {
        report_.Add({label_, "", "", "",
                     "cannot name " + DescribeTarget(target) + " (not among the written objects)"});
        return nullptr;
    }
    if (target == object)
        return {{"path", path->second}};
    auto* component = static_cast<const Component*>(target);
    const TypeInfo& type = component->GetTypeInfo();
    for (const auto& c : object->components()) {
        if (!c->IsAlive() || !c->GetTypeInfo().IsA(&type))
            continue;
        // The first component of the type is found by path; any other gets an id.
        if (c.get() == component)
            return {{"path", path->second}, {"component", type.fullName}};
        break;
    }
    auto [it, added] = ids_.emplace(component, "c" + std::to_string(ids_.size() + 1));
    return {{"ref", it->second}};
}

void DataWriter::AddIds(Json& document) {
    for (const auto& [component, id] : ids_) {
        auto pointer = pointers_.find(component);
        if (pointer == pointers_.end()) {
            report_.Add({label_, "", "", "", "cannot name a component outside the written objects"});
            continue;
        }
        document[Json::json_pointer(pointer->second)]["id"] = id;
    }
    ids_.clear();
    pointers_.clear();
}

}  // namespace engine
