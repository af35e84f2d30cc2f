#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, int buildIndex, bool holdsTemplates)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex), holdsTemplates_(holdsTemplates) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(liveCount_);
    for (const auto& o : objects_)
        if (o)
            out.push_back(o.get());
    return out;
}

void Scene::AddSystem(const void* key, std::unique_ptr<SceneSystem> system) {
    system->scene_ = this;
    systems_[key] = system.get();
    systemList_.push_back(std::move(system));
    std::stable_sort(systemList_.begin(), systemList_.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

void Scene::Adopt(std::unique_ptr<GameObject> object, bool asRoot) {
    object->scene_ = this;
    object->sceneIndex_ = objects_.size();
    if (asRoot)
        roots_.push_back(object.get());
    IndexTag(object.get());
    objects_.push_back(std::move(object));
    ++liveCount_;
}

namespace {
const std::string kUntagged = "Untagged";
}

const std::vector<GameObject*>* Scene::TaggedObjects(const std::string& tag) const {
    static const std::vector<GameObject*> none;
    if (tag == kUntagged)
        return nullptr;
    auto it = tagged_.find(tag);
    return it == tagged_.end() ? &none : &it->second;
}

void Scene::IndexTag(GameObject* object) {
    if (object->tag_ == kUntagged)
        return;
    auto& list = tagged_[object->tag_];
    // By place in the scene's object list, so that a find returns what a scan of all objects would.
    auto at = std::upper_bound(
        list.begin(), list.end(), object,
        [](const GameObject* a, const GameObject* b) { return a->sceneIndex_ < b->sceneIndex_; });
    list.insert(at, object);
}

void Scene::UnindexTag(GameObject* object) {
    if (object->tag_ == kUntagged)
        return;
    auto it = tagged_.find(object->tag_);
    if (it == tagged_.end())
        return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    if (list.empty())
        tagged_.erase(it);
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    if (object->scene_ != this || object->sceneIndex_ >= objects_.size() ||
        objects_[object->sceneIndex_].get() != object) {
        return nullptr;
    }
    std::unique_ptr<GameObject> owned = std::move(objects_[object->sceneIndex_]);
    --liveCount_;
    UnindexTag(object);
    // Only roots are listed, so objects with a parent skip the scan (a subtree's teardown stays linear).
    if (!object->transform()->parent()) {
        auto it = std::find(roots_.rbegin(), roots_.rend(), object);
        if (it != roots_.rend())
            roots_.erase(std::next(it).base());
    }
    object->scene_ = nullptr;
    return owned;
}

void Scene::Compact() {
    if (liveCount_ == objects_.size())
        return;
    size_t write = 0;
    for (size_t read = 0; read < objects_.size(); ++read) {
        if (!objects_[read])
            continue;
        objects_[read]->sceneIndex_ = write;
        if (write != read)
            objects_[write] = std::move(objects_[read]);
        ++write;
    }
    objects_.resize(write);
}

void Scene::OnReparented(GameObject* object, bool wasRoot, bool isRoot, Scene* newScene) {
    if (wasRoot && !isRoot)
        roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    if (newScene != this) {
        // The object and its subtree move to the parent's scene.
        std::vector<GameObject*> subtree{object};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->transform()->children())
                subtree.push_back(child->gameObject());
        for (GameObject* o : subtree) {
            auto owned = Release(o);
            if (owned)
                newScene->Adopt(std::move(owned), false);
        }
        if (isRoot)
            newScene->roots_.push_back(object);
        return;
    }
    if (!wasRoot && isRoot)
        roots_.push_back(object);
}

int Scene::RootIndexOf(const GameObject* object) const {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    return it == roots_.end() ? 0 : static_cast<int>(it - roots_.begin());
}

void Scene::SetRootIndex(GameObject* object, int index) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (it == roots_.end())
        return;
    roots_.erase(it);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, object);
}

}  // namespace engine
