/*
 * Gives the player at the wheel of the fire truck a repeating job: a burning car is spawned, a
 * mission leads to it, and putting the fire out completes it. Update advances the job through
 * orderTimer, targetFireManager and isTargeted: first the wait, then the order, then failure or
 * success. The callback given to StartMission drops the target, which is what allows the wait for
 * the next order to begin.
 */
#include "game/traffic/jobs/FiretruckDispatching.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/ai/spawners/VehicleSpawner.h"
#include "game/core/health/Health.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/gameplay/missions/MissionManager.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/vehicles/damage/FireManager.h"

namespace game {

// Pays 0.8 for every 5 metres, rounded up: 203 metres give 40.6 * 0.8 = 32.48, so 33.
int FiretruckDispatching::RewardFor(float d) {
    return static_cast<int>(std::ceil(d / 5.0f * 0.8f));
}

// Time is granted in blocks of 30 seconds on top of a base of 30. For 203 metres, 2.03 * 0.6 =
// 1.218 rounds up to 2 blocks, which makes 90 seconds.
float FiretruckDispatching::TimeFor(float d) {
    return std::ceil(d / 100.0f * 0.6f) * 30.0f + 30.0f;
}

void FiretruckDispatching::Awake() {
    vehicleModesHandler = CustomUnityExtensions::GetComponentSafe<VehicleModesHandler>(gameObject());
}

void FiretruckDispatching::Start() {
    vehicleSpawner = ServiceLocator::Get<VehicleSpawner>();
    missionManager = ServiceLocator::Get<MissionManager>();
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player))
        playerHealth = player->GetComponent<Health>();
}

// Disabling the truck ends its job as failed, so the mission does not go on without the component
// that watches over it.
void FiretruckDispatching::OnDisable() {
    AbortMission();
}

void FiretruckDispatching::AbortMission() {
    if (missionManager)
        missionManager->FinishMission(missionKey, false);
    isTargeted = false;
}

void FiretruckDispatching::OnMissionStopped() {
    // The burning car goes with the job, once far enough, as traffic does.
    if (targetFireManager)
        if (auto* despawner = targetFireManager->GetComponent<DestroyGameObject>())
            despawner->SetEnabled(true);
    // Update starts the wait for a new order only while this is null.
    targetFireManager = nullptr;
}

void FiretruckDispatching::Update() {
    // The job fails when the burning car no longer exists, or when the player is missing or dead.
    if (isTargeted && (!targetFireManager || !playerHealth || playerHealth->Dead()))
        AbortMission();
    if (isTargeted && playerHealth &&
        engine::Vector3::Distance(playerHealth->transform()->position(), transform()->position()) >
            MaxPlayerDistance)
        AbortMission();
    if (isTargeted && missionManager && !missionManager->CompareMission(missionKey))
        AbortMission();
    // Leaving the wheel cancels the wait for a new order but does not by itself end a running job.
    // The success test at the end is also skipped, so a fire that goes out meanwhile counts once
    // the player drives again.
    if (!vehicleModesHandler || vehicleModesHandler->mode != VehicleMode::Player) {
        orderTimer.Stop();
        return;
    }
    if (orderTimer.Done()) {
        engine::GameObject* car =
            vehicleSpawner ? vehicleSpawner->SpawnCarInFire(transform()->position(), MinimalDistance)
                           : nullptr;
        FireManager* fire = car ? car->GetComponent<FireManager>() : nullptr;
        if (!fire || !missionManager) {
            // Without a car or a mission manager no job is opened, and the next attempt comes
            // after another full delay.
            orderTimer.Run(OrderDelay);
        } else {
            isTargeted = true;
            orderTimer.Stop();
            targetFireManager = fire;
            // The mission may outlast this component, so the callback holds a Ref and tests it
            // before use instead of relying on a bare pointer.
            engine::Ref<FiretruckDispatching> self(this);
            missionKey =
                missionManager->StartMission(LocalizationManager::Instance().GetText(TextId), [self] {
                    if (self)
                        self->OnMissionStopped();
                });
            missionManager->SetMapTarget(missionKey, car->transform()->position(), TargetCursorType::Fire);
            // Reward and time both follow from the distance at the moment of the order, and
            // driving nearer or farther later does not change them.
            const float d = engine::Vector3::Distance(transform()->position(), car->transform()->position());
            missionManager->SetRewards(missionKey, RewardFor(d));
            missionManager->SetRemainTime(missionKey, TimeFor(d));
        }
    }
    // Checking Running keeps the delay from being restarted every frame, which would put the order
    // off forever.
    if (!orderTimer.Running() && !targetFireManager)
        orderTimer.Run(OrderDelay);
    if (targetFireManager && !targetFireManager->IsInFire() && missionManager) {
        missionManager->FinishMission(missionKey, true);
        isTargeted = false;
    }
}

}  // namespace game
