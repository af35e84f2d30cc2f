/*
 * Public calls that need the scene's cache, facade or hub first pass InitIfNeeded, which rebuilds
 * all of them when the marker object is gone. Lookups by type go through one cache entry per type,
 * and entries that found nothing are also listed as misses. The arrival listener works through
 * that list and reopens the entries a new component could answer, so a repeated miss costs no
 * scene search.
 */
#include "game/core/services/ServiceLocator.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Arrivals.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "game/core/services/Tags.h"
#include "game/player/character/PlayerModel.h"

namespace game {

namespace {

// A service found, or a miss kept until a component that could answer arrives.
struct ServiceEntry {
    // Empties when the object is destroyed; together with found this tells a lost service from one
    // never found.
    engine::Ref<engine::GameObject> object;
    const engine::TypeInfo* type = nullptr;
    bool (*matches)(const engine::Component&) = nullptr;  // none: components described as the type
    bool searched = false;
    bool found = false;

    bool Answers(const engine::Component& c) const {
        return matches ? matches(c) : c.GetTypeInfo().IsA(type);
    }
};

// The locator's scene state, one per process.
struct LocatorState {
    engine::Ref<engine::GameObject> helperGameobject;
    std::unordered_map<std::type_index, ServiceEntry> services;
    // The pointers stay valid while the map grows, because unordered_map does not move its
    // elements on a rehash.
    std::vector<ServiceEntry*> misses;  // entries of the map above
    std::unique_ptr<PlayerModel> playerModel;
    std::unique_ptr<game::Messages> messages;
};

// Declared ahead because OnArrival uses State, and State installs OnArrival.
LocatorState& State();

// A component that could answer a remembered miss makes the next lookup of that service search again.
void OnArrival(engine::Component& arrived) {
    auto& misses = State().misses;
    if (misses.empty())
        return;
    std::erase_if(misses, [&arrived](ServiceEntry* entry) {
        if (!entry->Answers(arrived))
            return false;
        // Leaving the list goes with clearing the flag; if the next search fails too, Get lists
        // the entry again.
        entry->searched = false;
        return true;
    });
}

LocatorState& State() {
    // The static's initialiser runs once, so the listener is installed on first use and stays
    // through later rebuilds and Reset.
    static LocatorState state = [] {
        engine::SetArrivalListener(&OnArrival);
        return LocatorState();
    }();
    return state;
}

}  // namespace

void ServiceLocator::InitIfNeeded() {
    if (!State().helperGameobject)
        Init();
}

void ServiceLocator::Init() {
    LocatorState& s = State();
    // Set before the rest, so that a locator call made while the facade is built does not start
    // Init again.
    s.helperGameobject = engine::GameObject::Create("ServiceLocatorHelper");
    // Cleared along with the map, since these pointers lead into its entries.
    s.misses.clear();
    s.services.clear();
    // Without an object tagged Player the facade is built on null, and no error is logged.
    s.playerModel = std::make_unique<PlayerModel>(GetGameObject(Tags::Player, false), true);
    // Replacing the hub drops all earlier subscriptions, so subscribers have to register again.
    s.messages = std::make_unique<game::Messages>();
}

void ServiceLocator::Reset() {
    LocatorState& s = State();
    // Only lets go of the marker; the object itself is not destroyed here.
    s.helperGameobject.Reset();
    s.misses.clear();
    s.services.clear();
    s.playerModel.reset();
    s.messages.reset();
}

engine::GameObject* ServiceLocator::Get(const engine::TypeInfo& type, bool showError) {
    return Get(type, showError, nullptr);
}

engine::GameObject* ServiceLocator::Get(const engine::TypeInfo& type, bool showError,
                                        bool (*matches)(const engine::Component&)) {
    InitIfNeeded();
    LocatorState& s = State();
    // Creates an empty entry on the first request. Both forms of Get share it, so an object found
    // through one also serves the other.
    ServiceEntry& entry = s.services[type.type];
    // Searched once, and again only after a miss saw something that could answer arrive, or when the
    // service found was destroyed since.
    if (!entry.object && (!entry.searched || entry.found)) {
        entry.type = &type;
        entry.matches = matches;
        const engine::Component* c = engine::FindComponent(
            [&entry](const engine::Component& candidate) { return entry.Answers(candidate); });
        // The object is kept rather than the component; the template form fetches the component
        // from it on each call.
        entry.object = c ? c->gameObject() : nullptr;
        entry.searched = true;
        entry.found = c != nullptr;
        if (!c && std::find(s.misses.begin(), s.misses.end(), &entry) == s.misses.end())
            s.misses.push_back(&entry);
    }
    engine::GameObject* result = entry.object.get();
    // Logged on every such call, even when the miss is remembered and no search took place.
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
    // The hub is fetched on each call, so the first message after a scene load goes to the rebuilt
    // one.
    Messages().Send(messageID, sender, data);
}

void ServiceLocator::SubscibeMessage(const std::string& messageID, engine::Object* subscriber,
                                     game::Messages::Callback callback) {
    Messages().Subscribe(messageID, subscriber, std::move(callback));
}

}  // namespace game
