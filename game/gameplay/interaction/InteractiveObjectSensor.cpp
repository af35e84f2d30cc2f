/*
 * Keeps a list of interactive objects and periodically chooses the one the player can use. Update
 * counts down and calls Scan, which replaces the previous choice, so the result can be up to one
 * interval old.
 */
#include "game/gameplay/interaction/InteractiveObjectSensor.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void InteractiveObjectSensor::Initialize() {
    player = ServiceLocator::GetPlayerModel();
    for (engine::GameObject* o : ServiceLocator::GetGameObjects(Tags::Interaction))
        if (auto* object = o->GetComponent<game::InteractiveObject>())
            Register(object);
    isInitialized = true;
}

void InteractiveObjectSensor::Update() {
    if (!isInitialized)
        return;
    scanTimer -= engine::Time::deltaTime();
    if (scanTimer > 0.0f)
        return;
    scanTimer = SCAN_INTERVAL;
    Scan();
}

void InteractiveObjectSensor::Scan() {
    // Cleared first, so with no player or nothing in reach the old choice does not linger.
    current = nullptr;
    engine::Transform* origin = player ? player->Transform() : nullptr;
    if (!origin)
        return;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& object : list) {
        if (!object)
            continue;
        const float d = engine::Vector3::Distance(object->transform()->position(), origin->position());
        // A distance of zero or less falls back to SCAN_DISTANCE.
        const float reach =
            object->InteractionDistance() > 0.0f ? object->InteractionDistance() : SCAN_DISTANCE;
        // Reach is tested per object: one 2.5 away with reach 2 loses to one 2.8 away with reach
        // 3. On equal distances the later registered object wins.
        if (d <= best && d <= reach) {
            current = object.get();
            best = d;
        }
    }
}

void InteractiveObjectSensor::Register(game::InteractiveObject* object) {
    // Duplicates are not filtered, so an object registered twice needs two Unregister calls.
    list.emplace_back(object);
}

void InteractiveObjectSensor::Unregister(game::InteractiveObject* object) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == object) {
            list.erase(it);
            return;
        }
    }
}

}  // namespace game
