#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
    Runtime* runtime = Runtime::Current();
    if (!scene) {
        if (!runtime)
            return nullptr;
        scene = &runtime->activeScene();
    }
    std::unique_ptr<GameObject> object(new GameObject());
    GameObject* raw = object.get();
    raw->name_ = name;
    raw->sequence_ = scene->runtime().NextSequence();
    auto transform = std::make_unique<Transform>();
    raw->transform_ = transform.get();
    transform->gameObject_ = raw;
    transform->sequence_ = raw->sequence_;
    raw->components_.push_back(std::move(transform));
    scene->Adopt(std::move(object), true);
    raw->UpdateActiveInHierarchy();
    return raw;
}

void GameObject::SetTag(const std::string& tag) {
    Runtime* runtime = Runtime::Current();
    if (runtime && !runtime->settings().IsTagDefined(tag))
        throw TagNotDefined(tag);
    AssignTag(tag);
}

void GameObject::AssignTag(const std::string& tag) {
    if (tag_ == tag)
        return;
    if (scene_)
        scene_->UnindexTag(this);
    tag_ = tag;
    if (scene_)
        scene_->IndexTag(this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError(
            "A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    if (layer_ == layer)
        return;
    layer_ = layer;
    transform_->ReportChange();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    std::vector<Ref<GameObject>> activated;
    UpdateActiveFlags(activated);
    // An activated subtree is active as a whole before its hooks run, so an Awake or OnEnable finds the
    // active children; a hook that deactivates or destroys an object of it skips that object's hooks.
    for (auto& o : activated)
        if (o && o->activeInHierarchy_ && !o->scene_->runtime().constructing())
            o->scene_->runtime().OnActivationChanged(o.get(), true);
}

void GameObject::UpdateActiveFlags(std::vector<Ref<GameObject>>& activated) {
    if (!scene_)
        return;
    Transform* parent = transform_->parent();
    bool parentActive = parent ? parent->gameObject()->activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive && !destroying_ && !scene_->holdsTemplates();
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    if (now) {
        activated.emplace_back(this);
    } else {
        Runtime& runtime = scene_->runtime();
        if (!runtime.constructing())
            runtime.OnActivationChanged(this, false);
    }
    // Children follow; a hook may have re-parented or destroyed some, so walk a snapshot and re-check.
    std::vector<Ref<Transform>> children(transform_->children().begin(), transform_->children().end());
    for (auto& child : children) {
        if (child && child->parent() == transform_)
            child->gameObject()->UpdateActiveFlags(activated);
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Debug::LogErrorFormat("Cannot add component of abstract or unknown type '{0}'.", type.fullName);
        return nullptr;
    }
    return AddComponentInstance(type.create());
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    if (!component)
        return nullptr;
    if (dynamic_cast<Transform*>(component.get()) && transform_) {
        Debug::LogErrorFormat("Game object '{0}' already has a Transform.", name_);
        return nullptr;
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    // The complete object's type, which lookups by type learn their answers for.
    raw->typeInfo_ = &TypeRegistry::Instance().GetOrAdd(typeid(*raw));
    components_.push_back(std::move(component));
    ++componentVersion_;
    if (scene_)
        ++scene_->componentEpoch_;
    if (scene_)
        scene_->runtime().OnComponentAdded(raw);
    return raw;
}

int GameObject::SendToSelf(const std::string& method, const MessageArg& arg) {
    int received = 0;
    std::vector<Ref<Component>> snapshot(components_.size());
    for (size_t i = 0; i < components_.size(); ++i)
        snapshot[i] = components_[i].get();
    for (auto& c : snapshot) {
        auto* script = ComponentAs<MonoBehaviour>(c.get());
        if (!script)
            continue;
        if (const MethodInfo* m = script->GetTypeInfo().FindMethodFor(method, *script)) {
            m->invoke(*script, arg);
            ++received;
        }
    }
    return received;
}

void GameObject::SendMessage(const std::string& method, const MessageArg& arg, bool requireReceiver) {
    if (!activeInHierarchy_)
        return;
    int received = SendToSelf(method, arg);
    if (received == 0 && requireReceiver)
        Debug::LogErrorFormat("SendMessage {0} has no receiver!", method);
}

void GameObject::BroadcastMessage(const std::string& method, const MessageArg& arg, bool requireReceiver) {
    int received = 0;
    std::vector<Ref<GameObject>> pending{this};
    for (size_t i = 0; i < pending.size(); ++i) {
        GameObject* o = pending[i].get();
        if (!o || !o->activeInHierarchy_)
            continue;
        received += o->SendToSelf(method, arg);
        for (Transform* child : o->transform_->children())
            pending.emplace_back(child->gameObject());
    }
    if (received == 0 && requireReceiver)
        Debug::LogErrorFormat("BroadcastMessage {0} has no receiver!", method);
}

void GameObject::SendMessageUpwards(const std::string& method, const MessageArg& arg, bool requireReceiver) {
    int received = 0;
    Ref<Transform> t = transform_;
    while (t) {
        GameObject* o = t->gameObject();
        Ref<Transform> next = t->parent();
        if (o->activeInHierarchy_)
            received += o->SendToSelf(method, arg);
        t = next;
    }
    if (received == 0 && requireReceiver)
        Debug::LogErrorFormat("SendMessage {0} has no receiver!", method);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    Runtime* runtime = Runtime::Current();
    if (!runtime)
        return nullptr;
    bool isPath = nameOrPath.find('/') != std::string::npos;
    for (Scene* scene : runtime->loadedScenes()) {
        if (isPath) {
            std::string path = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
            size_t slash = path.find('/');
            std::string rootName = path.substr(0, slash);
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->name() != rootName)
                    continue;
                Transform* t = slash == std::string::npos ? root->transform()
                                                          : root->transform()->Find(path.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy())
                    return t->gameObject();
            }
            if (nameOrPath[0] == '/')
                continue;
        }
        for (GameObject* o : scene->AllObjects())
            if (o->activeInHierarchy() && o->name() == nameOrPath)
                return o;
    }
    return nullptr;
}

namespace {

// Visits the active objects with the tag, scene by scene (through a scene's tag index where it has one),
// until the visitor returns true. An undefined tag throws.
template <typename Visit>
void VisitActiveWithTag(const std::string& tag, Visit&& visit) {
    Runtime* runtime = Runtime::Current();
    if (!runtime)
        return;
    if (!runtime->settings().IsTagDefined(tag))
        throw TagNotDefined(tag);
    for (Scene* scene : runtime->loadedScenes()) {
        if (const std::vector<GameObject*>* tagged = scene->TaggedObjects(tag)) {
            for (GameObject* o : *tagged)
                if (o->activeInHierarchy() && visit(o))
                    return;
            continue;
        }
        for (GameObject* o : scene->AllObjects())
            if (o->activeInHierarchy() && o->tag() == tag && visit(o))
                return;
    }
}

}  // namespace

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    VisitActiveWithTag(tag, [&](GameObject* o) {
        found = o;
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    VisitActiveWithTag(tag, [&](GameObject* o) {
        out.push_back(o);
        return false;
    });
    return out;
}

}  // namespace engine
