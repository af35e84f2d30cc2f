/*
 * Watches one human or vehicle and takes it away when the player is too far off, or when a human
 * has been dead long enough. Awake and OnEnable settle the distance limit, Update measures and
 * decides, and Remove carries out the removal for either kind. Humans go back to the pool where
 * possible, while vehicles are destroyed after their occupants have been handed back.
 */
#include "game/ai/spawners/DestroyGameObject.h"

#include "engine/data/Field.h"
#include "game/ai/modules/TaxiStopperAIModule.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/core/health/Health.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/QualitySchemeManager.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void DestroyGameObject::Describe(engine::TypeBuilder<DestroyGameObject>& t) {
    engine::Field(t, "human", &DestroyGameObject::human);
    engine::Field(t, "vehicle", &DestroyGameObject::vehicle);
    engine::Field(t, "clearDistance", &DestroyGameObject::clearDistance);
}

float DestroyGameObject::HumanDistance(float graphicQuality) {
    static constexpr float distances[] = {70.0f, 92.0f, 141.0f, 151.0f};
    // The quality is stored as a float, so only exact whole values 0 to 3 match; 1.5 gives -1,
    // which OnEnable takes as a sign to keep the current limit.
    for (int q = 0; q < 4; ++q)
        if (graphicQuality == static_cast<float>(q))
            return distances[q];
    return -1.0f;
}

EnemyPooler* DestroyGameObject::Pooler() {
    return ServiceLocator::Get<EnemyPooler>(false);
}

void DestroyGameObject::Awake() {
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false))
        settingsSave = saves->SettingsSave();
    if (!IsHuman()) {
        if (auto* quality = ServiceLocator::Get<QualitySchemeManager>(false))
            if (const QualityScheme* scheme = quality->GetScheme())
                maxDistance = scheme->vehicleSpawn.destroyDistance;
        // A positive distance from the quality scheme replaces the editor's value; otherwise the
        // editor's value stays in force.
        if (maxDistance > 0.0f)
            clearDistance = maxDistance;
        return;
    }
    health = GetComponent<Health>();
    taxiStopperAIModule = GetComponentInChildren<TaxiStopperAIModule>(true);
    resetor = GetComponent<Resetor>();
}

// A human's limit is worked out at every enable, not once, because a pooled human can come back
// with another parent or after the quality setting changed.
void DestroyGameObject::OnEnable() {
    if (!IsHuman() || !settingsSave)
        return;
    const float base = HumanDistance(settingsSave->graphicQuality);
    if (base < 0.0f)
        return;
    // At quality 2 a human with a parent gets 141 m, and one without gets 141 * 0.7, about 98.7 m.
    maxDistance = clearDistance = base * (transform()->parent() ? 1.0f : LooseHumanFactor);
}

void DestroyGameObject::Update() {
    // A human with a parent, such as a rider, is left to whatever carries it; RemoveVehicle
    // returns driver and passenger together with the vehicle.
    if (IsHuman() && transform()->parent())
        return;
    if (IsHuman() && health) {
        // The Running checks start the countdown once per death instead of restarting it each
        // frame, and a human that is alive again loses it.
        if (health->Dead() && !deathTimer.Running())
            deathTimer.Run(DeadBodyTime);
        else if (!health->Dead() && deathTimer.Running())
            deathTimer.Stop();
    }
    if (!playerTransform)
        if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
            playerTransform = player->transform();
    if (!playerTransform)
        return;
    playerDistance = engine::Vector3::Distance(transform()->position(), playerTransform->position());
    const bool waitingForTaxi = taxiStopperAIModule && taxiStopperAIModule->enabled();
    // Either reason is enough to go on: the death countdown has ended, or the limit is passed. An
    // enabled taxi stopper holds back only the distance reason, so a dead human is still removed
    // on time.
    if (!deathTimer.Done() && !(playerDistance > clearDistance && !waitingForTaxi))
        return;
    Remove();
}

void DestroyGameObject::Remove() {
    if (IsHuman())
        RemoveHuman();
    else
        RemoveVehicle();
}

void DestroyGameObject::RemoveHuman() {
    // The same object may be handed out again, so the old countdown must not carry over into its
    // next use.
    deathTimer.Stop();
    EnemyPooler* pooler = Pooler();
    if (pooler && resetor)
        pooler->Push(resetor.get());
    else
        engine::Object::Destroy(gameObject());
}

void DestroyGameObject::RemoveVehicle() {
    EnemyPooler* pooler = Pooler();
    if (auto* components = GetComponent<VehicleComponents>()) {
        // The occupants are dealt with before the vehicle is destroyed at the end, while they can
        // still be reached through its components.
        for (engine::Transform* person : {components->driver.get(), components->passenger.get()}) {
            if (!person)
                continue;
            // The occupant's reset stops its drivers first, so that nothing keeps running for a vehicle that
            // is gone; the pool's holder then takes it.
            Resetor* occupant = person->GetComponent<Resetor>();
            if (pooler && occupant) {
                occupant->ResetStates();
                pooler->Push(occupant);
            }
        }
        // A dumpster on a garbage truck's forks goes back to its place, free for the next truck.
        for (ContainerParameters* dumpster : GetComponentsInChildren<ContainerParameters>(true)) {
            dumpster->EndLif(true);
            dumpster->ClearAIPoint();
        }
    }
    engine::Object::Destroy(gameObject());
}

}  // namespace game
