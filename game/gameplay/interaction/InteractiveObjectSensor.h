// InteractiveObjectSensor: the player's interaction sensor, owned by the player monitor. Every 0.33 s it
// picks the nearest registered interactive object within that object's own reach.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace game {

class InteractiveObject;
class PlayerModel;

class InteractiveObjectSensor {
public:
    static constexpr float SCAN_INTERVAL = 0.33f;
    static constexpr float SCAN_DISTANCE = 3.0f;

    InteractiveObjectSensor() { list.reserve(4); }

    // The object chosen by the last scan, or nothing.
    game::InteractiveObject* InteractiveObject() const { return current.get(); }

    // Takes the player facade and registers every object tagged "Interaction" that carries one.
    void Initialize();
    // Each frame, from the owner; nothing before Initialize.
    void Update();
    void Scan();
    void Register(game::InteractiveObject* object);
    // Removes the first occurrence.
    void Unregister(game::InteractiveObject* object);

private:
    // Runtime state
    engine::Ref<game::InteractiveObject> current;
    float scanTimer = 0.0f;
    bool isInitialized = false;
    PlayerModel* player = nullptr;
    std::vector<engine::Ref<game::InteractiveObject>> list;
};

}  // namespace game
