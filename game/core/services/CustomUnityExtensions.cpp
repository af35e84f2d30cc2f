#include "game/core/services/CustomUnityExtensions.h"

namespace game::CustomUnityExtensions {

namespace detail {

void LogNotFound(const char* format, const engine::TypeInfo& type, const engine::GameObject* from) {
    const std::string name = engine::IsAlive(from) ? from->name() : std::string("null");
    engine::Debug::LogErrorFormat(format, type.fullName, name);
}

std::vector<engine::Transform*>& SearchQueue() {
    static std::vector<engine::Transform*> queue = [] {
        std::vector<engine::Transform*> q;
        q.reserve(128);
        return q;
    }();
    return queue;
}

}  // namespace detail

std::string GetFullPath(const engine::GameObject* gameObject) {
    if (!gameObject)
        return {};
    std::string path = gameObject->name();
    for (const engine::Transform* t = gameObject->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

bool CompareTagSafe(const engine::GameObject* gameObject, const std::string& tag) {
    return engine::IsAlive(gameObject) && gameObject->CompareTag(tag);
}

bool ActiveBelow(const engine::Transform* transform, const engine::Transform* root) {
    for (; transform && transform != root; transform = transform->parent())
        if (!transform->gameObject()->activeSelf())
            return false;
    return true;
}

}  // namespace game::CustomUnityExtensions
