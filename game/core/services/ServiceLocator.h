// ServiceLocator: the static, per-scene registry of the scene's services (the first object carrying a
// component of a type, cached per type; a miss is remembered until a component of that type arrives in
// the scenes, and a service destroyed is searched for again), tagged objects, the player facade and the
// message hub. It belongs to the scene that was active when it was last initialised: a marker object in
// that scene goes with it, and the first call after a scene load rebuilds the cache, the facade and the hub.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/services/Messages.h"

namespace game {

class PlayerModel;

class ServiceLocator {
public:
    ServiceLocator() = delete;

    // The scene's service of type T; with showError a miss logs "Service '{0}' was not found.".
    template <typename T>
    static T* Get(bool showError = true) {
        engine::GameObject* o = Get(engine::TypeOf<T>(), showError, [](const engine::Component& c) {
            return engine::ComponentAs<const T>(const_cast<engine::Component*>(&c)) != nullptr;
        });
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The object carrying a component registered as `type` (or a type described as derived from it).
    static engine::GameObject* Get(const engine::TypeInfo& type, bool showError = true);

    // The first active object with the tag; an undefined tag counts as a miss.
    static engine::GameObject* GetGameObject(const std::string& tag, bool showError = true);
    // All active objects with the tag; empty for an undefined tag.
    static std::vector<engine::GameObject*> GetGameObjects(const std::string& tag);

    // The facade of the object tagged "Player" and the hub, both valid until the next scene's first call.
    static PlayerModel* GetPlayerModel();
    static game::Messages& Messages();
    static game::Messages& GetMessages() { return Messages(); }
    static void SendMessage(const std::string& messageID, engine::Object* sender,
                            const engine::MessageArg& data = {});
    static void SubscibeMessage(const std::string& messageID, engine::Object* subscriber,
                                game::Messages::Callback callback);

    // Forgets the scene state; the next call initialises again (tests, shutdown).
    static void Reset();

private:
    // The service answering `matches` (components of active objects), remembered per type.
    static engine::GameObject* Get(const engine::TypeInfo& type, bool showError,
                                   bool (*matches)(const engine::Component&));
    static void InitIfNeeded();
    static void Init();
};

}  // namespace game
