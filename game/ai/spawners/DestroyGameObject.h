// DestroyGameObject: the distance despawner of pooled NPC humans and traffic vehicles. A human too far from
// the player goes back to its pool, and a dead one 45 seconds after it died; a vehicle too far away returns
// its driver and passenger to their pools and is destroyed. Disabling the component keeps the object (quests
// and jobs do that to keep their own people and cars).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class EnemyPooler;
class Health;
class Resetor;
class SettingsSaveEntity;
class TaxiStopperAIModule;

class DestroyGameObject : public engine::MonoBehaviour {
public:
    static constexpr float DeadBodyTime = 45.0f;
    // A loose human is removed nearer than one seated in or riding a vehicle.
    static constexpr float LooseHumanFactor = 0.7f;

    DestroyGameObject() = default;
    DestroyGameObject(const DestroyGameObject& other)
        : engine::MonoBehaviour(other),
          human(other.human),
          vehicle(other.vehicle),
          clearDistance(other.clearDistance) {}

    // Editor-set: which rule applies (vehicle wins).
    bool human = false;
    bool vehicle = false;
    float clearDistance = 100.0f;

    float MaxDistance() const { return maxDistance; }
    float PlayerDistance() const { return playerDistance; }
    // The base distance of a human by the graphics quality, or a negative value for another quality.
    static float HumanDistance(float graphicQuality);

    // Takes the object away now as the distance rule would: a human back to its pool, a vehicle destroyed
    // with its occupants back to their pools.
    void Remove();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<DestroyGameObject>& t);

private:
    bool IsHuman() const { return human && !vehicle; }
    void RemoveHuman();
    void RemoveVehicle();
    EnemyPooler* Pooler();

    // Collaborators found at creation
    engine::Ref<Health> health;
    engine::Ref<TaxiStopperAIModule> taxiStopperAIModule;
    engine::Ref<Resetor> resetor;
    engine::Ref<engine::Transform> playerTransform;
    SettingsSaveEntity* settingsSave = nullptr;

    // Runtime state
    float maxDistance = 0.0f;
    DurationTimer deathTimer;
    float playerDistance = 0.0f;
};

}  // namespace game
