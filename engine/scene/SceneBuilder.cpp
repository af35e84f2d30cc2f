#include "engine/scene/SceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/ObjectTreeReader.h"

namespace engine {

GameObject* StageScene(ContentLibrary& library, const Json& document, const std::string& label,
                       LoadReport& report) {
    Scene& templates = library.runtime().templateScene();
    GameObject* holder = GameObject::Create("(loading scene)", &templates);
    ReadContext context(&library, label, report);
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (objects == document.end() || !objects->is_array()) {
        context.Expected("a scene {\"objects\": [...]}", document);
        return holder;
    }
    for (const auto& [key, value] : document.items()) {
        if (key == "objects")
            continue;
        auto at = context.Enter(key);
        context.Warning("unknown key of a scene");
    }
    ObjectTreeReader reader(library, label, report);
    for (const Json& entry : *objects) {
        if (context.Stopped())
            break;
        reader.Create(entry, templates, holder->transform(), "GameObject");
    }
    reader.ReadFields();
    return holder;
}

Scene& ActivateScene(Runtime& runtime, GameObject* holder, const std::string& name, int buildIndex) {
    Scene& scene = runtime.ReplaceActiveScene(name, buildIndex);
    // An object moves to the scene of its new parent, and stays in it when it becomes a root.
    GameObject* anchor = GameObject::Create("(loading scene)", &scene);
    holder->transform()->SetParent(anchor->transform(), false);
    std::vector<Transform*> roots = holder->transform()->children();
    for (Transform* root : roots)
        root->SetParent(nullptr, false);
    Object::DestroyImmediate(anchor);
    return scene;
}

void DiscardStaged(GameObject* holder) {
    Object::DestroyImmediate(holder);
}

}  // namespace engine
