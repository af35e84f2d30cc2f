#include "engine/ui/PersistentCall.h"

#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/JsonText.h"
#include "engine/data/ProblemLog.h"

namespace engine {
namespace {

// The object itself is a target too: its switches are the usual editor bindings.
const TypeInfo& GameObjectType() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        auto& type = const_cast<TypeInfo&>(TypeOf<GameObject>());
        TypeBuilder<GameObject>(type).Method("SetActive", &GameObject::SetActive);
        return type;
    }();
    return info;
}

GameObject* FindByPath(const std::string& path) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || path.empty())
        return nullptr;
    const std::string trimmed = path[0] == '/' ? path.substr(1) : path;
    const size_t slash = trimmed.find('/');
    const std::string rootName = trimmed.substr(0, slash);
    for (Scene* scene : runtime->loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName)
                continue;
            Transform* t = slash == std::string::npos ? root->transform()
                                                      : root->transform()->Find(trimmed.substr(slash + 1));
            if (t)
                return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* OwnerObject(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o))
        return g;
    if (auto* c = dynamic_cast<Component*>(o))
        return c->gameObject();
    return nullptr;
}

const char* ArgumentKind(size_t index) {
    static const char* names[] = {"nothing", "an int", "a float", "a string", "a bool", "an object"};
    return index < 6 ? names[index] : "?";
}

// The receiver and method of a call on object; a problem text when there is none.
struct Resolved {
    Object* receiver = nullptr;
    const MethodInfo* method = nullptr;
    std::string problem;
};

Resolved Resolve(Object& object, const std::string& component, const std::string& method) {
    Resolved r;
    const TypeInfo* type = nullptr;
    if (component == "GameObject") {
        r.receiver = OwnerObject(&object);
        type = &GameObjectType();
    } else if (auto* c = dynamic_cast<Component*>(&object);
               c && (component.empty() || c->GetTypeInfo().fullName == component ||
                     c->GetTypeInfo().shortName == component)) {
        r.receiver = c;
        type = &c->GetTypeInfo();
    } else if (const TypeInfo* wanted = TypeRegistry::Instance().FindByName(component);
               wanted && OwnerObject(&object)) {
        for (const auto& candidate : OwnerObject(&object)->components()) {
            if (candidate->IsAlive() && candidate->GetTypeInfo().IsA(wanted)) {
                r.receiver = candidate.get();
                type = &candidate->GetTypeInfo();
                break;
            }
        }
    }
    if (!r.receiver) {
        r.problem = "\"" + object.name() + "\" has no component " + component;
        return r;
    }
    r.method = type->FindMethodFor(method, *r.receiver);
    if (!r.method)
        r.problem = type->fullName + " has no method " + method;
    return r;
}

// A problem when the method cannot take the argument; ints and floats convert into each other.
std::string ArgumentProblem(const MethodInfo& m, const MessageArg& arg) {
    const size_t given = arg.index();
    const bool numbers = (m.argumentIndex == 1 || m.argumentIndex == 2) && (given == 1 || given == 2);
    if (m.argumentIndex != 0 && given != m.argumentIndex && !numbers)
        return std::string("the method takes ") + ArgumentKind(m.argumentIndex) + " but is given " +
               ArgumentKind(given);
    return {};
}

}  // namespace

void PersistentCall::RemapReferences(const ObjectRemap& remap) {
    engine::RemapReferences(target, remap);
    if (auto* object = std::get_if<Ref<Object>>(&argument))
        engine::RemapReferences(*object, remap);
}

void PersistentCall::Invoke(const MessageArg& eventArgument) {
    const std::string where = targetPath.empty() ? method : targetPath + " " + component + "." + method;
    if (!target && !targetPath.empty())
        target = FindByPath(targetPath);
    Object* object = target.get();
    if (!object) {
        Debug::LogErrorFormat("Persistent call {0}: no target object \"{1}\"", where, targetPath);
        return;
    }
    Resolved r = Resolve(*object, component, method);
    const MessageArg& arg = dynamic ? eventArgument : argument;
    if (r.problem.empty())
        r.problem = ArgumentProblem(*r.method, arg);
    if (!r.problem.empty()) {
        Debug::LogErrorFormat("Persistent call {0}: {1}", where, r.problem);
        return;
    }
    r.method->invoke(*r.receiver, arg);
}

std::string PersistentCall::Problem() const {
    Object* object = target.get();
    if (!object)
        return "no target object";
    Resolved r = Resolve(*object, component, method);
    if (r.problem.empty() && !dynamic)
        r.problem = ArgumentProblem(*r.method, argument);
    return r.problem;
}

std::vector<PersistentCall> PersistentCall::ParseList(const std::string& text, const std::string& source) {
    using nlohmann::json;
    std::vector<PersistentCall> calls;
    std::string error;
    const auto parsed = ParseJsonText<json>(text, error);
    if (!parsed || !parsed->is_array()) {
        Debug::LogErrorFormat("Persistent calls {0}: {1}", source, parsed ? "expected a JSON list" : error);
        return calls;
    }
    const json& doc = *parsed;
    ProblemLog problems("Persistent calls " + source);
    for (size_t i = 0; i < doc.size() && !problems.Hopeless(); ++i) {
        const json& e = doc[i];
        const auto text_of = [&](const char* key) {
            return e.is_object() && e.contains(key) && e[key].is_string() ? e[key].get<std::string>()
                                                                          : std::string();
        };
        PersistentCall call;
        call.targetPath = text_of("target");
        call.component = text_of("component");
        call.method = text_of("method");
        if (call.targetPath.empty() || call.method.empty()) {
            problems.AddFormat("Persistent calls {0}, entry {1}: needs a target and a method", source, i);
            continue;
        }
        if (e.contains("dynamic") && !e["dynamic"].is_boolean()) {
            problems.AddFormat("Persistent calls {0}, entry {1}: dynamic must be true or false", source, i);
            continue;
        }
        call.dynamic = e.value("dynamic", false);
        bool ok = true;
        if (e.contains("argument")) {
            const json& a = e["argument"];
            if (a.contains("int") && JsonInt(a["int"])) {
                call.argument = *JsonInt(a["int"]);
            } else if (a.contains("float") && JsonFloat(a["float"])) {
                call.argument = *JsonFloat(a["float"]);
            } else if (a.contains("string") && a["string"].is_string()) {
                call.argument = a["string"].get<std::string>();
            } else if (a.contains("bool") && a["bool"].is_boolean()) {
                call.argument = a["bool"].get<bool>();
            } else {
                ok = false;
            }
        }
        if (!ok) {
            problems.AddFormat("Persistent calls {0}, entry {1}: unknown argument {2}", source, i,
                               JsonPreview(e["argument"]));
            continue;
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

}  // namespace engine
