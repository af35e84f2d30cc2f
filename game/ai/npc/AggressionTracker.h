// AggressionTracker: an NPC's memory of harm. It listens to the body's Health and drivers, remembers when
// the NPC was last attacked, shot, punched, run over by the player or thrown out of its vehicle, and
// reports each crime to the wanted level.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/IResetable.h"

namespace game {

class AbstractVehicleDriver;
class CrimeManager;
class Health;

class AggressionTracker : public AbstractAIScript, public IResetable {
public:
    AggressionTracker() = default;
    AggressionTracker(const AggressionTracker& other) : AbstractAIScript(other), Ganster(other.Ganster) {}

    // Editor-set: a gang member (killing one is a lesser crime).
    bool Ganster = false;

    // Game times, -1 for never.
    float lastAgressionTime = -1.0f;
    float lastShotTime = -1.0f;
    float lastPunchTime = -1.0f;
    float lastVehicleHitTime = -1.0f;
    float lastKickedOutOffVehicleTime = -1.0f;

    // The time is set and lies less than interval seconds back.
    static bool Recently(float time, float interval);
    bool AttackedRecently(float interval) const { return Recently(lastAgressionTime, interval); }
    bool ShotRecently(float interval) const { return Recently(lastShotTime, interval); }
    bool PunchedRecently(float interval) const { return Recently(lastPunchTime, interval); }
    bool HitByVehicleRecently(float interval) const { return Recently(lastVehicleHitTime, interval); }
    bool KickedOutOffVehicleRecently(float interval) const {
        return Recently(lastKickedOutOffVehicleTime, interval);
    }

    void ResetStates() override;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<AggressionTracker>& t);

private:
    void OnDamage(float damage, int damageType, engine::GameObject* agressor);
    void OnDie();
    void OnKickedOutOffVehicle();
    void MarkCrime(int crimeType);
    void Aggression();

    // Collaborators found at creation
    engine::Ref<Health> health;
    engine::Ref<AbstractVehicleDriver> bikeDriver;
    engine::Ref<AbstractVehicleDriver> carDriver;
    engine::Ref<AbstractVehicleDriver> bicycleDriver;
    engine::Ref<CrimeManager> crimeManager;
};

}  // namespace game
