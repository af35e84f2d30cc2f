/*
 * Turns what happens to the NPC's body into time stamps and crime reports. Awake subscribes to the
 * Health and to whichever of the three drivers exist, and OnDestroy takes the same subscriptions
 * off again. Each handler that counts an event as an attack stamps the general aggression time;
 * some also stamp a time of their own kind and report a crime. The AttackedRecently family of
 * queries reads those stamps through Recently, so nothing has to expire by itself.
 */
#include "game/ai/npc/AggressionTracker.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/status/CrimeManager.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void AggressionTracker::Describe(engine::TypeBuilder<AggressionTracker>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "Ganster", &AggressionTracker::Ganster);
}

// The -1 test is needed early in a game: at time 5 with an interval of 30 the limit is -25, and an
// unset stamp of -1 would pass as recent. The comparison is strict, so at time 100 a stamp of 70
// no longer counts while 71 does.
bool AggressionTracker::Recently(float time, float interval) {
    return time != -1.0f && engine::Time::time() - interval < time;
}

void AggressionTracker::Awake() {
    engine::GameObject* root = ComponentsRoot();
    health = CustomUnityExtensions::GetComponentSafe<Health>(root);
    bikeDriver = CustomUnityExtensions::GetComponentSafe<BikeDriver>(root);
    carDriver = CustomUnityExtensions::GetComponentSafe<CarDriver>(root);
    bicycleDriver = CustomUnityExtensions::GetComponentSafe<BicycleDriver>(root);
    crimeManager = ServiceLocator::Get<CrimeManager>();
    if (health) {
        health->OnDamage.Add(this, &AggressionTracker::OnDamage);
        health->OnDie.Add(this, &AggressionTracker::OnDie);
    }
    for (AbstractVehicleDriver* driver : {bikeDriver.get(), carDriver.get(), bicycleDriver.get()})
        if (driver)
            driver->OnKickedOutOffVehicle.Add(this, &AggressionTracker::OnKickedOutOffVehicle);
}

void AggressionTracker::OnDestroy() {
    if (health) {
        health->OnDamage.Remove(this, &AggressionTracker::OnDamage);
        health->OnDie.Remove(this, &AggressionTracker::OnDie);
    }
    for (AbstractVehicleDriver* driver : {bikeDriver.get(), carDriver.get(), bicycleDriver.get()})
        if (driver)
            driver->OnKickedOutOffVehicle.Remove(this, &AggressionTracker::OnKickedOutOffVehicle);
}

// Writes the "never" value into every stamp, so a reused NPC does not carry over grudges from its
// previous life.
void AggressionTracker::ResetStates() {
    lastAgressionTime = lastShotTime = lastPunchTime = lastVehicleHitTime = lastKickedOutOffVehicleTime =
        -1.0f;
}

void AggressionTracker::Aggression() {
    lastAgressionTime = engine::Time::time();
}

// Takes a plain int because the header only forward-declares CrimeManager and does not see
// CrimeType; callers cast to int and the cast back happens here.
void AggressionTracker::MarkCrime(int crimeType) {
    if (crimeManager)
        crimeManager->MarkCrime(static_cast<CrimeType>(crimeType));
}

void AggressionTracker::OnDamage(float, int damageType, engine::GameObject* agressor) {
    using CustomUnityExtensions::CompareTagSafe;
    const float now = engine::Time::time();
    switch (damageType) {
        case DamageTypes::Punch:
            Aggression();
            lastPunchTime = now;
            MarkCrime(static_cast<int>(CrimeType::PunchPerson));
            break;
        case DamageTypes::Shot:
        case DamageTypes::Laser:
            Aggression();
            lastShotTime = now;
            MarkCrime(static_cast<int>(CrimeType::ShotPerson));
            break;
        // The agressor of this damage is the vehicle, so the driver is looked up through its
        // VehicleComponents. Only a driver tagged as the player counts; a hit by other traffic or
        // an empty car leaves no stamp and no crime.
        case DamageTypes::HitByVehicle: {
            auto* vehicle = engine::IsAlive(agressor) ? agressor->GetComponent<VehicleComponents>() : nullptr;
            if (vehicle && vehicle->driver && CompareTagSafe(vehicle->driver->gameObject(), Tags::Player)) {
                Aggression();
                lastVehicleHitTime = now;
                MarkCrime(static_cast<int>(CrimeType::HitPersonByVehicle));
            }
            break;
        }
        // Burns and acid count only when the player is the agressor, and they set just the general
        // stamp: ShotRecently and PunchedRecently stay unaffected, and no crime is reported.
        case DamageTypes::Burn:
        case DamageTypes::Acid:
            if (CompareTagSafe(agressor, Tags::Player))
                Aggression();
            break;
        case DamageTypes::GlideCrash:
            Aggression();
            break;
        // A bite makes the NPC feel attacked only if the biter carries the dog tag.
        case DamageTypes::Bite:
            if (CompareTagSafe(agressor, Tags::Dog))
                Aggression();
            break;
        default:
            break;
    }
}

void AggressionTracker::OnDie() {
    MarkCrime(static_cast<int>(Ganster ? CrimeType::KillPersonGanster : CrimeType::KillPerson));
}

void AggressionTracker::OnKickedOutOffVehicle() {
    Aggression();
    lastKickedOutOffVehicleTime = engine::Time::time();
    MarkCrime(static_cast<int>(CrimeType::StealVehicle));
}

}  // namespace game
