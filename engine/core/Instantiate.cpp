#include "engine/core/Instantiate.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Builds the copy of an object tree in two passes: objects and components first, then the fields,
// so that references to anything inside the tree can be pointed at the copy.
class TreeCopier : public ObjectRemap {
public:
    explicit TreeCopier(Scene& scene) : scene_(scene) {}

    Object* Find(Object* original) const override {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

    GameObject* Copy(const GameObject* original) {
        GameObject* root = CopyObject(original, nullptr);
        for (auto& [from, to] : components_) {
            for (const FieldInfo* field : to->GetTypeInfo().AllFields())
                if (field->copy)
                    field->copy(*from, *to, *this);
        }
        return root;
    }

private:
    GameObject* CopyObject(const GameObject* original, Transform* parent) {
        GameObject* copy = GameObject::Create(original->name(), &scene_);
        copy->AssignTag(original->tag_);
        copy->layer_ = original->layer_;
        copy->isStatic_ = original->isStatic_;
        copy->activeSelf_ = original->activeSelf_;
        Transform* t = copy->transform();
        const Transform* ot = original->transform();
        if (parent)
            t->SetParent(parent, false);
        t->SetLocalPosition(ot->localPosition());
        t->SetLocalRotation(ot->localRotation());
        t->SetLocalScale(ot->localScale());
        copy->UpdateActiveInHierarchy();
        map_[const_cast<GameObject*>(original)] = copy;
        map_[const_cast<Transform*>(ot)] = t;
        for (const auto& c : original->components()) {
            if (c.get() == ot || !c->IsAlive())
                continue;
            const TypeInfo& type = c->GetTypeInfo();
            if (!type.clone) {
                Debug::LogErrorFormat("Component '{0}' on '{1}' cannot be copied.", type.fullName,
                                      original->name());
                continue;
            }
            Component* added = copy->AddComponentInstance(type.clone(*c));
            if (!added)
                continue;
            map_[c.get()] = added;
            components_.emplace_back(c.get(), added);
        }
        for (Transform* child : ot->children())
            CopyObject(child->gameObject(), t);
        return copy;
    }

    Scene& scene_;
    std::unordered_map<Object*, Object*> map_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

namespace {

GameObject* CopyTree(const GameObject* original, const Vector3* position, const Quaternion* rotation,
                     Transform* parent, bool worldSpace) {
    Runtime* runtime = Runtime::Current();
    if (!IsAlive(original) || !runtime) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Scene& scene =
        parent && parent->gameObject()->scene() ? *parent->gameObject()->scene() : runtime->activeScene();
    runtime->BeginConstruction();
    TreeCopier copier(scene);
    GameObject* copy = copier.Copy(original);
    copy->SetName(original->name() + "(Clone)");
    Transform* t = copy->transform();
    if (parent) {
        if (position) {
            t->SetParent(parent, false);
            t->SetPositionAndRotation(*position, *rotation);
        } else if (worldSpace) {
            Vector3 p = original->transform()->position();
            Quaternion q = original->transform()->rotation();
            t->SetParent(parent, false);
            t->SetPositionAndRotation(p, q);
        } else {
            t->SetParent(parent, false);
        }
    } else if (position) {
        t->SetPositionAndRotation(*position, *rotation);
    } else {
        t->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
        t->SetLocalScale(original->transform()->localScale());
    }
    runtime->EndConstruction();
    return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject* original) {
    return CopyTree(original, nullptr, nullptr, nullptr, false);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation) {
    return CopyTree(original, &position, &rotation, nullptr, false);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return CopyTree(original, nullptr, nullptr, parent, instantiateInWorldSpace);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return CopyTree(original, &position, &rotation, parent, true);
}

Component* InstantiateComponent(const Component* original, GameObject* copyRoot) {
    if (!original || !copyRoot)
        return nullptr;
    const auto& from = original->gameObject()->components();
    const auto& to = copyRoot->components();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == original)
            return to[i].get();
    return nullptr;
}

}  // namespace engine
