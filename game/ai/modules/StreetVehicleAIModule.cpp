/*
 * Keeps a rider together with his street vehicle. Each Update points the walker at the vehicle,
 * refreshes the cached health and type, and picks the driver for that type. A running driver leads
 * to the riding half, which decides on jumping off or chasing the player; otherwise the second
 * half tries to get him back on. The driver's BeforeRun and AfterStop events switch the navigation
 * agent off for the ride and on again after it.
 */
#include "game/ai/modules/StreetVehicleAIModule.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/npc/AIScanner.h"
#include "game/ai/npc/AITransitions.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/status/CrimeManager.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/street/IFollowingVehicle.h"
#include "game/vehicles/street/StreetVehicleModesHelper.h"

namespace game {

void StreetVehicleAIModule::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* root = ComponentsRoot();
    agent = GetComponentSafe<engine::NavMeshAgent>(root);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(root);
    health = GetComponentSafe<Health>(root);
    bicycleDriver = GetComponentSafe<BicycleDriver>(root);
    gyroboardDriver = GetComponentSafe<GyroboardDriver>(root);
    skateboardDriver = GetComponentSafe<SkateboardDriver>(root);
    ragdollHelper = GetComponentSafe<RagdollHelper>(root);
    walker = GetComponentSafe<NavmeshWalker>(gameObject());
    transitions = GetComponentSafe<AITransitions>(gameObject());
    scanner = GetComponentSafe<AIScanner>(gameObject());
    crimeManager = ServiceLocator::Get<CrimeManager>();
}

void StreetVehicleAIModule::OnEnable() {
    // The three drivers have different classes, so each is cast to the common base to share one
    // list. All are subscribed because the vehicle type may change later.
    for (AbstractVehicleDriver* d : {static_cast<AbstractVehicleDriver*>(bicycleDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(gyroboardDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(skateboardDriver.get())})
        if (d) {
            d->BeforeRun.Add(this, &StreetVehicleAIModule::BeforeVehicleControllerStart);
            d->AfterStop.Add(this, &StreetVehicleAIModule::AfterVehicleControllerStop);
        }
}

// Removes exactly the handlers OnEnable added; otherwise a disabled module would go on switching
// the agent.
void StreetVehicleAIModule::OnDisable() {
    for (AbstractVehicleDriver* d : {static_cast<AbstractVehicleDriver*>(bicycleDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(gyroboardDriver.get()),
                                     static_cast<AbstractVehicleDriver*>(skateboardDriver.get())})
        if (d) {
            d->BeforeRun.Remove(this, &StreetVehicleAIModule::BeforeVehicleControllerStart);
            d->AfterStop.Remove(this, &StreetVehicleAIModule::AfterVehicleControllerStop);
        }
    if (walker)
        walker->Stop();
}

void StreetVehicleAIModule::BeforeVehicleControllerStart() {
    if (agent)
        agent->SetEnabled(false);
}

void StreetVehicleAIModule::AfterVehicleControllerStop() {
    if (agent)
        agent->SetEnabled(true);
}

// Bicycle is the fallback for every type that is neither gyroboard nor skateboard. The result is
// null if the rider lacks that driver.
AbstractVehicleDriver* StreetVehicleAIModule::Driver() const {
    if (myVehicleType == VehicleType::Gyroboard)
        return gyroboardDriver.get();
    if (myVehicleType == VehicleType::Skateboard)
        return skateboardDriver.get();
    return bicycleDriver.get();
}

void StreetVehicleAIModule::Update() {
    // The module is switched off before the event is raised, so listeners find it disabled and one
    // that enables it again is not overruled.
    if (!myVehicle) {
        SetEnabled(false);
        OnLooseVehicle.Raise();
        return;
    }
    if (!walker)
        return;
    StreetVehicleModesHelper* modes = myVehicle->streetVehicleModesHelper.get();
    const StreetVehicleMode mode = modes ? modes->Mode() : StreetVehicleMode::EmptyStanding;
    // He heads for the handle trigger when there is one, but for the vehicle itself while its mode
    // is Free.
    engine::GameObject* goal = mode == StreetVehicleMode::Free || !myVehicle->handleTrigger
                                   ? myVehicle->gameObject()
                                   : myVehicle->handleTrigger->gameObject();
    if (walker->TargetTransform() != goal)
        walker->FollowTransform(this, goal, NavmeshWalkerSpeed::Walk);

    // The cache is renewed when myVehicle has been exchanged for another object. It has to happen
    // before Driver(), which chooses by myVehicleType.
    if (!myVehicleHealth || myVehicleHealth->gameObject() != myVehicle->gameObject()) {
        myVehicleHealth = myVehicle->health.get();
        myVehicleType = myVehicle->type;
    }
    AbstractVehicleDriver* driver = Driver();
    if (!driver)
        return;
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    engine::GameObject* player = model ? model->GameObject() : nullptr;
    // Only a policeman chases, and only with at least one star on the player and a track to him;
    // losing either ends the chase on the next Update.
    const bool chase = transitions && transitions->temperament == AITemperament::Policeman && crimeManager &&
                       crimeManager->StarCount() >= 1 && scanner && scanner->HasTrackToPlayer();
    // Without a player the distance is huge, so the jump-off test below can't pass on distance.
    const float d = player ? engine::Vector3::Distance(player->transform()->position(),
                                                       ComponentsRoot()->transform()->position())
                           : 1e9f;
    if (driver->Running()) {
        // He may jump off only once the animator shows one of the riding poses, not while the
        // driver is running without it.
        const bool seatedLooks =
            animatorHandler && (animatorHandler->UseBicycle() || animatorHandler->UseGyroboard() ||
                                animatorHandler->UseSkateboard());
        // A chasing policeman 12 metres from the player gets off, while at 20 metres he rides on.
        // A hit on the vehicle within the last 2 seconds gets any rider off.
        if (((chase && d < JumpOffDistance) ||
             (myVehicleHealth && myVehicleHealth->AttackedRecently(2.0f))) &&
            seatedLooks) {
            driver->Stop();
            if (health)
                health->ApplyDamage(1.0f, DamageTypes::Shot, nullptr);
        } else if (IFollowingVehicle* following = myVehicle->GetFollowingVehicle()) {
            // The vehicle is told only when the chase starts or ends, not on every frame.
            if (chase != following->FollowingPlayer())
                following->SetFollowingPlayer(chase);
        }
        return;
    }
    // After a hit on the vehicle or the rider, he stays off until 5 seconds have passed.
    if ((myVehicleHealth && myVehicleHealth->AttackedRecently(5.0f)) ||
        (health && health->AttackedRecently(5.0f)))
        return;
    const bool ragdolled = ragdollHelper && ragdollHelper->Ragdolled();
    // A Free vehicle closer than 1 metre is stood up first, and the timer then holds back mounting
    // for 0.3 seconds.
    if (!ragdolled && modes && mode == StreetVehicleMode::Free &&
        engine::Vector3::Distance(myVehicle->transform()->position(),
                                  ComponentsRoot()->transform()->position()) < GetOnDistance) {
        modes->SetEmptyStanding();
        getInVehicleTimer.Run(0.3f);
    }
    // Read again because the step above may have changed it: a vehicle that was Free at the top of
    // Update can be EmptyStanding now.
    const StreetVehicleMode now = modes ? modes->Mode() : StreetVehicleMode::EmptyStanding;
    const engine::Rigidbody* body = myVehicle->GetComponent<engine::Rigidbody>();
    // Metres per second times 3.6 gives km/h: 1 m/s is 3.6 and slow enough, 1.2 m/s is 4.32 and
    // too fast. A vehicle without a body counts as slow.
    const bool slow = !body || body->velocity().magnitude() * 3.6f < 4.0f;
    // The wait applies to EmptyStanding only; in Player mode he may mount without it.
    if (((now == StreetVehicleMode::EmptyStanding && !getInVehicleTimer.InProgress()) ||
         now == StreetVehicleMode::Player) &&
        !ragdolled && driver->Runnable(false) && slow) {
        walker->Stop();
        driver->Run(false, false, false);
    }
}

}  // namespace game
