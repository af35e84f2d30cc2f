/*
 * Runs a melee NPC by choosing between two behaviours each frame: pulling a seated player out of
 * his vehicle, or fighting him on foot. Two timers alternate between bursts, when attacks are
 * allowed, and pauses, when they are not. The walker brings the NPC close, the attack zone decides
 * when he is near enough, and the fight controller carries out the blows. The player is looked up
 * once in Awake; without him or a walker, Update does nothing.
 */
#include "game/ai/modules/FightAIModule.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/health/AttackZone.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"

namespace game {

namespace {

// The order in which a seated player's vehicle kind is looked for.
template <typename Fn>
void ForEachDriverKind(engine::GameObject* root, Fn&& fn) {
    using CustomUnityExtensions::GetComponentSafe;
    // The number is the slot in both drivers and playerDrivers, so one index names the same
    // vehicle kind for the NPC and the player. A further kind needs larger arrays and a higher
    // loop bound in PullOut.
    fn(0, static_cast<AbstractVehicleDriver*>(GetComponentSafe<BicycleDriver>(root)));
    fn(1, static_cast<AbstractVehicleDriver*>(GetComponentSafe<SkateboardDriver>(root)));
    fn(2, static_cast<AbstractVehicleDriver*>(GetComponentSafe<CarDriver>(root)));
    fn(3, static_cast<AbstractVehicleDriver*>(GetComponentSafe<BikeDriver>(root)));
    fn(4, static_cast<AbstractVehicleDriver*>(GetComponentSafe<GyroboardDriver>(root)));
}

}  // namespace

void FightAIModule::Describe(engine::TypeBuilder<FightAIModule>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "fightAILevel", &FightAIModule::fightAILevel);
}

void FightAIModule::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* root = ComponentsRoot();
    agent = GetComponentSafe<engine::NavMeshAgent>(root);
    advancedFightController = GetComponentSafe<AdvancedFightController>(root);
    hitHandler = GetComponentSafe<HitHandler>(root);
    ForEachDriverKind(root, [this](int i, AbstractVehicleDriver* d) { drivers[i] = d; });
    // The attack zone may sit on a child object, and passing true includes inactive children.
    attackZone = root ? root->GetComponentInChildren<AttackZone>(true) : nullptr;
    vehicleHandleSensor = GetComponentSafe<VehicleHandleSensor>(root);
    walker = GetComponentSafe<NavmeshWalker>(gameObject());
    player = ServiceLocator::GetGameObject(Tags::Player);
    if (player) {
        ForEachDriverKind(player.get(), [this](int i, AbstractVehicleDriver* d) { playerDrivers[i] = d; });
        playerRagdollHelper = GetComponentSafe<RagdollHelper>(player.get());
        playerFightController = GetComponentSafe<AdvancedFightController>(player.get());
        playerHitHandler = GetComponentSafe<HitHandler>(player.get());
    }
    // The level is read only here, so changing it after Awake has no effect on the timing. A
    // Gangster attacks for 1.5 to 3 seconds and rests 0.15 to 0.3; otherwise the field defaults
    // apply, with bursts of 0.3 to 1.3 seconds and rests of 0.6 to 0.9.
    if (fightAILevel == FightAILevel::Gangster) {
        pausedFrom = 0.15f, pausedTo = 0.3f;
        nonPausedFrom = 1.5f, nonPausedTo = 3.0f;
    }
}

// Starting one timer always stops the other, so a burst and a pause do not overlap and a finished
// timer does not trigger a second switch.
void FightAIModule::StartBurst() {
    nonPauseTimer.Run(engine::Random::Range(nonPausedFrom, nonPausedTo));
    pauseTimer.Stop();
}

void FightAIModule::StartPause() {
    nonPauseTimer.Stop();
    pauseTimer.Run(engine::Random::Range(pausedFrom, pausedTo));
}

void FightAIModule::OnEnable() {
    if (walker && player)
        walker->FollowTransform(this, player.get(), NavmeshWalkerSpeed::Run);
    nonPauseTimer.Run(engine::Random::Range(nonPausedFrom, nonPausedTo));
    // Paired with the removal in OnDisable, so that repeated enabling does not leave several
    // subscriptions behind.
    if (advancedFightController)
        advancedFightController->OnStartCombo.Add(this, &FightAIModule::OnStartCombo);
}

void FightAIModule::OnDisable() {
    if (walker)
        walker->Stop();
    if (advancedFightController) {
        advancedFightController->Stop();
        advancedFightController->OnStartCombo.Remove(this, &FightAIModule::OnStartCombo);
    }
    pauseTimer.Stop();
    nonPauseTimer.Stop();
}

// A combo sets the burst to 2.5 to 3.5 seconds whatever the fight level, and cancels a pause, so
// that a pause due shortly does not cut the combo off.
void FightAIModule::OnStartCombo() {
    nonPauseTimer.Run(engine::Random::Range(2.5f, 3.5f));
    pauseTimer.Stop();
}

void FightAIModule::Update() {
    if (!player || !walker)
        return;
    if (nonPauseTimer.Done())
        StartPause();
    else if (pauseTimer.Done())
        StartBurst();
    // PullOut also returns true when the player is seated but nothing can be done yet, which keeps
    // the NPC from fighting on foot against a seated player.
    if (!PullOut())
        FightOnFoot();
}

bool FightAIModule::PullOut() {
    int kind = -1;
    // The search ends at the first kind whose driver reports the player seated, so the slot order
    // decides if several should.
    for (int i = 0; i < 5 && kind < 0; ++i)
        if (playerDrivers[i] && playerDrivers[i]->SittingInVehicle())
            kind = i;
    if (kind < 0)
        return false;
    AbstractVehicleDriver* driver = drivers[kind].get();
    VehicleComponents* vehicle = playerDrivers[kind]->Vehicle();
    // An NPC without a driver of this kind gets no new order here.
    if (!driver || !vehicle || !vehicle->handleTrigger)
        return true;
    engine::GameObject* handle = vehicle->handleTrigger->gameObject();
    // Once the NPC's own entry is under way the driver is in charge, so no walking order may
    // interfere.
    if (driver->Running())
        return true;
    // The order is repeated only when the command or the target has changed, for instance when the
    // player has switched vehicles.
    if (!walker->CompareCommand(this, NavmeshWalkerState::FollowTarget) ||
        walker->TargetTransform() != handle)
        walker->FollowTransform(this, handle, NavmeshWalkerSpeed::Run);
    if (vehicleHandleSensor && vehicleHandleSensor->GetTargetHandle() != handle->transform())
        vehicleHandleSensor->SetTargetHandle(handle->transform());
    if (driver->Runnable(true) && vehicle->OpenableVelocity()) {
        if (openDoorsTimer.Done()) {
            // The walker and the fighter are both halted before the driver starts, so that they do
            // not move the body during the entry.
            walker->Stop();
            if (advancedFightController)
                advancedFightController->Stop();
            driver->Run(true, true, false);
            openDoorsTimer.Stop();
        } else if (!openDoorsTimer.Running()) {
            // The two-wheelers and boards named here have a shorter wait, 0.4 seconds; a car or a
            // motorbike takes 0.8.
            const bool street = vehicle->type == VehicleType::Bicycle ||
                                vehicle->type == VehicleType::Gyroboard ||
                                vehicle->type == VehicleType::Skateboard;
            openDoorsTimer.Run(street ? 0.4f : 0.8f);
        }
    } else {
        // A vehicle that speeds up or a driver that can no longer run resets the wait, so the full
        // time has to pass without a break.
        openDoorsTimer.Stop();
    }
    return true;
}

void FightAIModule::FightOnFoot() {
    if (hitHandler && hitHandler->RunningKinematic())
        return;
    // The player is on foot now, so a wait begun at a vehicle must not count toward the next one.
    openDoorsTimer.Stop();
    const bool playerRagdolled = playerRagdollHelper && playerRagdollHelper->Ragdolled();
    const bool inZone = attackZone && attackZone->IsIn();
    // A blow needs all of these at once: no pause, the player in the zone, and a player who is
    // neither down, about to fall nor in a custom movement.
    const bool attack = !pauseTimer.Running() && inZone && !playerRagdolled &&
                        !(playerHitHandler && playerHitHandler->WillRagdoll()) &&
                        !(playerFightController && playerFightController->RunningCustomMovement());
    engine::Transform* root = ComponentsRoot()->transform();
    const engine::Vector3 playerPosition = player->transform()->position();
    if (inZone) {
        if (advancedFightController && !advancedFightController->Running())
            advancedFightController->Run();
        walker->Stop();
        if (!playerRagdolled) {
            // The height difference is dropped, so the NPC turns only about the vertical axis and
            // does not tilt on a slope.
            const engine::Vector3 look{playerPosition.x - root->position().x, 0.0f,
                                       playerPosition.z - root->position().z};
            // Standing on the same spot gives no direction to look in; the limit equals a
            // horizontal distance of one millimetre. At 300 degrees per second, a frame of 0.02
            // seconds turns the body by 6 degrees at most.
            if (look.sqrMagnitude() > 1e-6f)
                root->SetRotation(engine::Quaternion::RotateTowards(root->rotation(),
                                                                    engine::Quaternion::LookRotation(look),
                                                                    TurnSpeed * engine::Time::deltaTime()));
        }
    } else {
        if (walker->TargetTransform() != player.get())
            walker->FollowTransform(this, player.get(), NavmeshWalkerSpeed::Run);
        // Comes after the follow order on purpose, so that near a fallen player the stop has the
        // last word in the frame.
        if (playerRagdolled &&
            engine::Vector3::Distance(playerPosition, root->position()) < FallenPlayerDistance)
            walker->Stop();
    }
    // A running controller gets its input every frame, also with attack false, so that pauses and
    // a player leaving the zone reach it too.
    if (advancedFightController && advancedFightController->Running())
        advancedFightController->Control(attack, false, false);
}

}  // namespace game
