/*
 * Leads a passenger job through two stages under one mission: a waiter spot to reach, then a
 * destination. orderTimer spaces out the orders, and setDestinationTimer delays the second stage
 * once a passenger is seated. TaxiSpots holds the current target spot, whose IsWaiter flag tells
 * Update which stage the job is in.
 */
#include "game/traffic/jobs/TaxiDispatching.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/physics/Collider.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/jobs/TaxiSpot.h"
#include "game/traffic/jobs/TaxiSpots.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

namespace {

struct JobTexts {
    int order;
    int destination;
    TargetCursorType cursor;
};

JobTexts TextsOf(TaxiType type) {
    switch (type) {
        case TaxiType::Taxi:
            return {5013, 5011, TargetCursorType::Taxi};
        case TaxiType::Ambulance:
            return {5012, 5010, TargetCursorType::Ambulance};
        case TaxiType::Bus:
            return {5018, 5011, TargetCursorType::BusStop};
    }
    return {0, 0, TargetCursorType::None};
}

}  // namespace

void TaxiDispatching::Describe(engine::TypeBuilder<TaxiDispatching>& t) {
    engine::Field(t, "type", &TaxiDispatching::type);
}

// Rounded up to a whole number: 120 metres pay 24 and 121 metres pay 25.
int TaxiDispatching::RewardFor(float d) {
    return static_cast<int>(std::ceil(d / 5.0f));
}

// The time grows in steps of 30 seconds per started 125 metres, on top of a base of 30: for 300
// metres, 2.4 rounds up to 3, which gives 120 seconds.
float TaxiDispatching::TimeFor(float d) {
    return std::ceil(d / 100.0f * 0.8f) * 30.0f + 30.0f;
}

void TaxiDispatching::Awake() {
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
    vehicleComponents = CustomUnityExtensions::GetComponentSafe<VehicleComponents>(gameObject());
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void TaxiDispatching::Start() {
    taxiSpots = ServiceLocator::Get<TaxiSpots>(false);
    missionManager = ServiceLocator::Get<MissionManager>();
}

std::string TaxiDispatching::GetJobText(bool isStart) const {
    const JobTexts texts = TextsOf(type);
    return LocalizationManager::Instance().GetText(isStart ? texts.order : texts.destination);
}

void TaxiDispatching::SetMapTarget(int key, const TaxiSpot* spot) {
    if (missionManager && spot)
        missionManager->SetMapTarget(key, spot->transform()->position(), TextsOf(type).cursor);
}

void TaxiDispatching::Update() {
    // Away from the wheel both delays are cancelled, so each starts from zero when its conditions
    // hold again.
    if (!vehicleModesHandler || vehicleModesHandler->mode != VehicleMode::Player) {
        orderTimer.Stop();
        setDestinationTimer.Stop();
        return;
    }
    if (!missionManager || !taxiSpots)
        return;
    if (orderTimer.Done()) {
        orderTimer.Stop();
        // The end handler captures the spots and not this component, so the target can be released
        // even if the vehicle is gone by then.
        engine::Ref<TaxiSpots> spots = taxiSpots;
        missionKey = missionManager->StartMission(GetJobText(true), [spots] {
            if (spots)
                spots->ReleaseTarget();
        });
        // The door handle is optional; the waiter spot is then set up with a null handle.
        engine::Collider* handle =
            vehicleComponents ? vehicleComponents->passengerHandleTrigger.get() : nullptr;
        TaxiSpot* waiter = taxiSpots->ActivateRandomWaiter(missionKey, _rigidbody.get(),
                                                           handle ? handle->transform() : nullptr);
        if (!waiter) {
            // No spot far enough: the order is withdrawn and tried again later.
            missionManager->FinishMission(missionKey, false);
        } else {
            SetMapTarget(missionKey, waiter);
            missionManager->SetRemainTime(missionKey, OrderTime);
        }
    }
    if (!missionManager->CompareMission(missionKey) && !orderTimer.Running())
        orderTimer.Run(OrderDelay);
    const bool seated = vehicleComponents && vehicleComponents->passenger;
    // Read after the order step, so a waiter activated in this same frame is already seen.
    TaxiSpot* target = taxiSpots->TargetSpot();
    // The IsWaiter test keeps the delay from starting again once the target is a destination.
    if (missionManager->CompareMission(missionKey) && seated && !orderTimer.Running() &&
        !setDestinationTimer.Running() && target && target->IsWaiter())
        setDestinationTimer.Run(DestinationDelay);
    if (setDestinationTimer.Done()) {
        setDestinationTimer.Stop();
        // When the mission does not accept the new text, no destination is activated.
        if (missionManager->SetJobText(missionKey, GetJobText(false))) {
            // The pickup point is taken before ActivateRandomDestination chooses the next spot,
            // since the fare is measured between the two; without a target the vehicle's own
            // position serves.
            const engine::Vector3 pickup = target ? target->transform()->position() : transform()->position();
            if (TaxiSpot* destination = taxiSpots->ActivateRandomDestination(type)) {
                SetMapTarget(missionKey, destination);
                const float d = engine::Vector3::Distance(pickup, destination->transform()->position());
                missionManager->SetRewards(missionKey, RewardFor(d));
                // This replaces what was left of the order time with the time for the ride.
                missionManager->SetRemainTime(missionKey, TimeFor(d));
            }
        }
    }
}

}  // namespace game
