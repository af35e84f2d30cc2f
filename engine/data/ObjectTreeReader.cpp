#include "engine/data/ObjectTreeReader.h"

#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/RecordFields.h"

namespace engine {
namespace {

Component* ComponentOfType(GameObject& object, const TypeInfo& type) {
    for (const auto& c : object.components())
        if (c->IsAlive() && c->GetTypeInfo().IsA(&type))
            return c.get();
    return nullptr;
}

const std::string* StringAt(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

ObjectTreeReader::ObjectTreeReader(ContentLibrary& library, std::string label, LoadReport& report)
    : library_(library), context_(&library, std::move(label), report) {
    context_.SetScope(this);
}

namespace {

// Levels of objects above t, t included.
int LevelsTo(const Transform* t) {
    int levels = 0;
    for (; t; t = t->parent())
        ++levels;
    return levels;
}

}  // namespace

GameObject* ObjectTreeReader::Create(const Json& entry, Scene& scene, Transform* parent,
                                     const std::string& defaultName) {
    return Make(entry, scene, parent, defaultName, "", LevelsTo(parent) + 1);
}

GameObject* ObjectTreeReader::Make(const Json& entry, Scene& scene, Transform* parent,
                                   const std::string& defaultName, const std::string& parentPath, int depth) {
    const bool fileRoot = parentPath.empty();
    context_.SetComponent("");
    if (!entry.is_object()) {
        context_.SetObject(parentPath);
        context_.Expected("an object entry", entry);
        return nullptr;
    }
    if (depth > kMaxDepth) {
        context_.SetObject(parentPath);
        context_.Error("objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return nullptr;
    }
    std::string name = defaultName;
    bool named = false;
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string()) {
            name = it->get<std::string>();
            named = true;
        } else {
            context_.SetObject(parentPath);
            auto at = context_.Enter("name");
            context_.Expected("a string", *it);
        }
    }
    const std::string* templateName = StringAt(entry, "template");
    GameObject* object = nullptr;
    if (templateName && !named) {
        // Until the copy names it: the last part of the template's name.
        auto slash = templateName->rfind('/');
        name = slash == std::string::npos ? *templateName : templateName->substr(slash + 1);
    }
    if (!named && !templateName) {
        context_.SetObject(parentPath.empty() ? name : parentPath + "/" + name);
        context_.Warning("an object entry without a name (it is called '" + name + "')");
    }
    if (templateName) {
        context_.SetObject(parentPath.empty() ? name : parentPath + "/" + name);
        const int levels = library_.TemplateLevels(*templateName);
        if (depth + levels - 1 > kMaxDepth) {
            auto at = context_.Enter("template");
            context_.Error("the template '" + *templateName + "' has " + std::to_string(levels) +
                           " levels of objects, which nests them deeper than " + std::to_string(kMaxDepth) +
                           " levels here");
        } else {
            object = MakeInstance(*templateName, scene, parent);
        }
        if (object && !named)
            name = object->name();
    } else if (entry.contains("template")) {
        context_.SetObject(parentPath.empty() ? name : parentPath + "/" + name);
        auto at = context_.Enter("template");
        context_.Expected("a template name", entry["template"]);
    }
    if (!object) {
        object = GameObject::Create(name, &scene);
        if (parent)
            object->transform()->SetParent(parent, false);
    }
    object->SetName(name);
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (fileRoot) {
        roots_.push_back(object);
        rootsByName_[name].push_back(object);
        if (onRoot_)
            onRoot_(object);
    }
    ReadObjectKeys(entry, *object, templateName != nullptr, path, scene, depth);
    return object;
}

GameObject* ObjectTreeReader::MakeInstance(const std::string& templateName, Scene& scene, Transform* parent) {
    auto at = context_.Enter("template");
    if (library_.TemplateInProgress(templateName)) {
        context_.Error("the template '" + templateName + "' contains itself");
        return nullptr;
    }
    GameObject* source = library_.LoadTemplate(templateName);
    if (!source) {
        context_.Error("the template '" + templateName + "' is missing or broken");
        return nullptr;
    }
    GameObject* copy;
    if (parent) {
        copy = Instantiate(source, parent, false);
    } else {
        // Copies land in the parent's scene: a root copy is made under a holder in the scene, then freed.
        GameObject* holder = GameObject::Create("", &scene);
        copy = Instantiate(source, holder->transform(), false);
        copy->transform()->SetParent(nullptr, false);
        Object::DestroyImmediate(holder);
    }
    copy->SetName(source->name());
    return copy;
}

void ObjectTreeReader::ReadObjectKeys(const Json& entry, GameObject& object, bool instance,
                                      const std::string& path, Scene& scene, int depth) {
    ProjectSettings& settings = library_.runtime().settings();
    for (const auto& [key, value] : entry.items()) {
        if (context_.Stopped())
            return;
        context_.SetObject(path);
        context_.SetComponent("");
        if (key == "name" || key == "template")
            continue;
        if (key == "children") {
            // Each child names its own path in messages.
            if (!value.is_array()) {
                auto at = context_.Enter(key);
                context_.Expected("a list of object entries", value);
                continue;
            }
            for (const Json& child : value) {
                if (context_.Stopped())
                    break;
                Make(child, scene, object.transform(), "GameObject", path, depth + 1);
            }
            continue;
        }
        auto at = context_.Enter(key);
        if (key == "id") {
            Register(value, &object);
        } else if (key == "tag") {
            if (!value.is_string()) {
                context_.Expected("a tag name", value);
            } else if (!settings.IsTagDefined(value.get<std::string>())) {
                context_.Error("the tag '" + value.get<std::string>() + "' is not defined in the project");
            } else {
                try {
                    object.SetTag(value.get<std::string>());
                } catch (const TagNotDefined& e) {
                    context_.Error(e.what());
                }
            }
        } else if (key == "layer") {
            int layer = -1;
            if (value.is_string()) {
                layer = settings.NameToLayer(value.get<std::string>());
                if (layer < 0)
                    context_.Error("'" + value.get<std::string>() + "' is not a layer of the project");
            } else if (value.is_number_integer() && value.get<long long>() >= 0 &&
                       value.get<long long>() < 32) {
                layer = value.get<int>();
            } else {
                context_.Expected("a layer name or a number from 0 to 31", value);
            }
            if (layer >= 0)
                object.SetLayer(layer);
        } else if (key == "active" || key == "static") {
            if (!value.is_boolean()) {
                context_.Expected("true or false", value);
            } else if (key == "active") {
                object.SetActive(value.get<bool>());
            } else {
                object.SetStatic(value.get<bool>());
            }
        } else if (key == "transform") {
            ReadTransform(value, *object.transform());
        } else if (key == "components") {
            AddComponents(value, object, path);
        } else if (key == "overrides" && instance) {
            if (!value.is_array()) {
                context_.Expected("a list of overrides", value);
                continue;
            }
            overrides_.push_back({&object, &value, path});
        } else {
            context_.Warning(key == "overrides" ? "overrides are only for template instances"
                                                : "unknown key");
        }
    }
}

void ObjectTreeReader::ReadTransform(const Json& data, Transform& transform) {
    if (!data.is_object())
        return context_.Expected("an object with position, rotation and scale", data);
    for (const auto& [key, value] : data.items()) {
        auto at = context_.Enter(key);
        if (key == "position" || key == "scale") {
            Vector3 v = key == "position" ? transform.localPosition() : transform.localScale();
            const int before = context_.report().problemCount();
            Vector3Codec().ReadValue(value, v, context_);
            if (context_.report().problemCount() != before)
                continue;
            if (key == "position") {
                transform.SetLocalPosition(v);
            } else {
                transform.SetLocalScale(v);
            }
        } else if (key == "rotation") {
            Quaternion q = transform.localRotation();
            QuaternionCodec().ReadValue(value, q, context_);
            transform.SetLocalRotation(q);
        } else {
            context_.Warning("unknown key of a transform");
        }
    }
}

void ObjectTreeReader::AddComponents(const Json& list, GameObject& object, const std::string& path) {
    if (!list.is_array())
        return context_.Expected("a list of components", list);
    for (size_t i = 0; i < list.size() && !context_.Stopped(); ++i) {
        const Json& entry = list[i];
        context_.SetComponent("");
        auto at = context_.EnterIndex(i);
        const std::string* typeName = entry.is_object() ? StringAt(entry, "type") : nullptr;
        if (!typeName) {
            context_.Expected("a component {\"type\": name, \"fields\": {...}}", entry);
            continue;
        }
        const TypeInfo* type = TypeRegistry::Instance().FindByName(*typeName);
        if (type && type->type == typeid(Transform)) {
            context_.Error("the transform is given by the object's \"transform\" key");
            continue;
        }
        if (!type || !type->create) {
            context_.Error("unknown component type '" + *typeName + "'");
            continue;
        }
        Component* component = object.AddComponent(*type);
        if (!component) {
            context_.Error("the component " + type->fullName + " cannot be added");
            continue;
        }
        context_.SetComponent(type->fullName);
        for (const auto& [key, value] : entry.items()) {
            if (key == "type")
                continue;
            if (key == "id") {
                Register(value, component);
            } else if (key == "enabled") {
                auto in = context_.Enter(key);
                if (!value.is_boolean()) {
                    context_.Expected("true or false", value);
                } else if (!component->TrySetEnabled(value.get<bool>())) {
                    context_.Error("the component has no enabled switch");
                }
            } else if (key == "fields") {
                fields_.push_back({component, &value, path});
            } else {
                context_.Warning("unknown key '" + key + "' of a component");
            }
        }
    }
    context_.SetComponent("");
}

void ObjectTreeReader::Register(const Json& id, Object* target) {
    if (!id.is_string() || id.get_ref<const std::string&>().empty())
        return context_.Expected("an id string", id);
    if (!ids_.emplace(id.get<std::string>(), target).second)
        context_.Error("the id '" + id.get<std::string>() + "' is used twice in this file");
}

void ObjectTreeReader::ReadFields() {
    // Components that overrides add come first, so that every field (and every reference) can meet them.
    for (const PendingOverrides& p : overrides_)
        AddOverrideComponents(p);
    for (const PendingFields& p : fields_) {
        if (context_.Stopped())
            return;
        context_.SetObject(p.objectPath);
        context_.SetComponent(p.component->GetTypeInfo().fullName);
        ReadObjectFields(*p.fields, *p.component, p.component->GetTypeInfo(), context_);
    }
    for (const PendingOverrides& p : overrides_) {
        for (size_t i = 0; i < p.overrides->size() && !context_.Stopped(); ++i) {
            context_.SetObject(p.objectPath);
            context_.SetComponent("");
            ApplyOverride((*p.overrides)[i], *p.instance);
        }
    }
    // Values that are fine one by one may not work together: reported (not fatal) once all are read.
    std::unordered_set<const Component*> checked;
    for (const PendingFields& p : fields_)
        if (checked.insert(p.component).second)
            CheckValues(*p.component, p.objectPath);
    for (const auto& [component, path] : overridden_)
        if (checked.insert(component).second)
            CheckValues(*component, path);
}

void ObjectTreeReader::CheckValues(Component& component, const std::string& path) {
    for (const TypeInfo* type = &component.GetTypeInfo(); type; type = type->base) {
        if (!type->dataProblem)
            continue;
        if (std::string problem = type->dataProblem(component); !problem.empty()) {
            context_.SetObject(path);
            context_.SetComponent(component.GetTypeInfo().fullName);
            context_.Warning(problem);
        }
        return;
    }
}

GameObject* ObjectTreeReader::OverrideTarget(const Json& entry, GameObject& instance) {
    const std::string* objectPath = StringAt(entry, "object");
    if (!objectPath || objectPath->empty())
        return &instance;
    Transform* t = instance.transform()->Find(*objectPath);
    if (!t) {
        auto at = context_.Enter("overrides");
        context_.Error("the override names no object '" + *objectPath + "' in the instance");
        return nullptr;
    }
    context_.SetObject(context_.object() + "/" + *objectPath);
    return t->gameObject();
}

void ObjectTreeReader::AddOverrideComponents(const PendingOverrides& pending) {
    for (size_t i = 0; i < pending.overrides->size() && !context_.Stopped(); ++i) {
        const Json& entry = (*pending.overrides)[i];
        if (!entry.is_object() || !entry.contains("components"))
            continue;
        context_.SetObject(pending.objectPath);
        context_.SetComponent("");
        if (GameObject* target = OverrideTarget(entry, *pending.instance)) {
            auto at = context_.Enter("overrides");
            AddComponents(entry["components"], *target, context_.object());
        }
    }
}

void ObjectTreeReader::ApplyOverride(const Json& entry, GameObject& instance) {
    if (!entry.is_object()) {
        auto at = context_.Enter("overrides");
        return context_.Expected("an override {\"object\": path, \"component\": type, \"fields\": {...}}",
                                 entry);
    }
    // An override that only adds components was done before the fields.
    if (entry.contains("components") && !entry.contains("component"))
        return;
    GameObject* target = OverrideTarget(entry, instance);
    if (!target)
        return;
    const std::string* typeName = StringAt(entry, "component");
    const TypeInfo* type = typeName ? TypeRegistry::Instance().FindByName(*typeName) : nullptr;
    if (!typeName || !type) {
        auto at = context_.Enter("overrides");
        return context_.Error(typeName ? "unknown component type '" + *typeName + "'"
                                       : "the override names no component");
    }
    Component* component = ComponentOfType(*target, *type);
    if (!component) {
        auto at = context_.Enter("overrides");
        return context_.Error("the instance's object '" + target->name() + "' has no " + type->fullName);
    }
    context_.SetComponent(type->fullName);
    for (const auto& [key, value] : entry.items()) {
        if (key == "object" || key == "component" || key == "components")
            continue;
        if (key == "fields") {
            ReadObjectFields(value, *component, component->GetTypeInfo(), context_);
            overridden_.emplace_back(component, context_.object());
        } else {
            auto at = context_.Enter("overrides");
            context_.Warning("unknown key '" + key + "' of an override");
        }
    }
}

Object* ObjectTreeReader::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() || !IsAlive(it->second) ? nullptr : it->second;
}

GameObject* ObjectTreeReader::FindPath(const std::string& path) const {
    std::string rest = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    size_t slash = rest.find('/');
    auto named = rootsByName_.find(rest.substr(0, slash));
    if (named == rootsByName_.end())
        return nullptr;
    for (GameObject* root : named->second) {
        if (!IsAlive(root))
            continue;
        if (slash == std::string::npos)
            return root;
        if (Transform* t = root->transform()->Find(rest.substr(slash + 1)))
            return t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
