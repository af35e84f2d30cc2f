#include "game/core/services/ServiceLocator.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerModel.h"

namespace game {

namespace {

// The locator's scene state, one per process.
struct LocatorState {
    engine::Ref<engine::GameObject> helperGameobject;
    std::unordered_map<std::type_index, engine::Ref<engine::GameObject>> services;
    std::unique_ptr<PlayerModel> playerModel;
    std::unique_ptr<game::Messages> messages;
};

LocatorState& State() {
    static LocatorState state;
    return state;
}

}  // namespace

void ServiceLocator::InitIfNeeded() {
    if (!State().helperGameobject)
        Init();
}

void ServiceLocator::Init() {
    LocatorState& s = State();
    s.helperGameobject = engine::GameObject::Create("ServiceLocatorHelper");
    s.services.clear();
    s.playerModel = std::make_unique<PlayerModel>(GetGameObject(Tags::Player, false), true);
    s.messages = std::make_unique<game::Messages>();
}

void ServiceLocator::Reset() {
    LocatorState& s = State();
    s.helperGameobject.Reset();
    s.services.clear();
    s.playerModel.reset();
    s.messages.reset();
}

engine::GameObject* ServiceLocator::Get(const engine::TypeInfo& type, bool showError) {
    return Get(type, showError, nullptr);
}

engine::GameObject* ServiceLocator::Get(const engine::TypeInfo& type, bool showError,
                                        engine::GameObject* (*search)()) {
    InitIfNeeded();
    auto& services = State().services;
    auto it = services.find(type.type);
    if (it == services.end()) {
        engine::GameObject* found = nullptr;
        if (search) {
            found = search();
        } else if (engine::Component* c = engine::FindComponent(
                       [&type](const engine::Component& c) { return c.GetTypeInfo().IsA(&type); })) {
            found = c->gameObject();
        }
        it = services.emplace(type.type, found).first;
    }
    engine::GameObject* result = it->second.get();
    if (showError && !result)
        engine::Debug::LogErrorFormat("Service '{0}' was not found.", type.fullName);
    return result;
}

engine::GameObject* ServiceLocator::GetGameObject(const std::string& tag, bool showError) {
    engine::GameObject* found = nullptr;
    try {
        found = engine::GameObject::FindWithTag(tag);
    } catch (const engine::TagNotDefined&) {
        found = nullptr;
    }
    if (!found && showError)
        engine::Debug::LogErrorFormat("Game object with tag '{0}' was not found.", tag);
    return found;
}

std::vector<engine::GameObject*> ServiceLocator::GetGameObjects(const std::string& tag) {
    try {
        return engine::GameObject::FindGameObjectsWithTag(tag);
    } catch (const engine::TagNotDefined&) {
        return {};
    }
}

PlayerModel* ServiceLocator::GetPlayerModel() {
    InitIfNeeded();
    return State().playerModel.get();
}

game::Messages& ServiceLocator::Messages() {
    InitIfNeeded();
    return *State().messages;
}

void ServiceLocator::SendMessage(const std::string& messageID, engine::Object* sender,
                                 const engine::MessageArg& data) {
    Messages().Send(messageID, sender, data);
}

void ServiceLocator::SubscibeMessage(const std::string& messageID, engine::Object* subscriber,
                                     game::Messages::Callback callback) {
    Messages().Subscribe(messageID, subscriber, std::move(callback));
}

}  // namespace game
