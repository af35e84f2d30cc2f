/*
 * Sends the crew member to a body and has him investigate it until it is no longer valid. Update
 * starts the pose on arrival, ends it when the target goes, and swings the animation between two
 * blend ends in between. It hands over to the inherited SearchAndReturn last, so that step sees
 * the target and pose already brought up to date.
 */
#include "game/ai/modules/PoliceAIModule.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void PoliceAIModule::Awake() {
    CrewAIModule::Awake();
    bikeDriver = CustomUnityExtensions::GetComponentSafe<BikeDriver>(ComponentsRoot());
}

void PoliceAIModule::SetDutyFlag(bool value) {
    if (animatorHandler)
        animatorHandler->SetInvestigate(value);
}

void PoliceAIModule::StopTimers() {
    CrewAIModule::StopTimers();
    blendInvestigateTimer.Stop();
}

DeathTarget PoliceAIModule::FindTarget() {
    return deathEnemiesMonitor
               ? deathEnemiesMonitor->FindAnyTarget(ComponentsRoot()->transform()->position(), SearchDistance)
               : game::DeathTarget();
}

// Every type other than Bike gets the inherited car driver; the result is null when that driver
// was not found.
AbstractVehicleDriver* PoliceAIModule::DriverFor(const VehicleComponents& vehicle) const {
    return vehicle.type == VehicleType::Bike ? bikeDriver.get() : carDriver.get();
}

void PoliceAIModule::Update() {
    if (!animatorHandler || !walker)
        return;
    const bool investigating = animatorHandler->Investigate();
    // The check on investigating lets arrival run once per body; without it the blend and timer
    // would restart each frame within 2 metres.
    if (deathTarget.IsValid() && !investigating &&
        engine::Vector3::Distance(deathTarget.TargetTransform()->position(),
                                  ComponentsRoot()->transform()->position()) <= ArrivalDistance) {
        animatorHandler->InvestigateBlend().ForceValue(engine::Random::Range(0, 2) == 0 ? 0.0f : 1.0f);
        animatorHandler->SetInvestigate(true);
        walker->Stop();
        blendInvestigateTimer.Run(engine::Random::Range(4.0f, 6.0f));
    }
    if (!deathTarget.IsValid() && animatorHandler->Investigate()) {
        animatorHandler->SetInvestigate(false);
        deathTarget.Clear();
        blendInvestigateTimer.Stop();
    }
    AutoBlend& blend = animatorHandler->InvestigateBlend();
    // Every 4 to 6 seconds the blend heads for the other end: a target of 0 becomes 1, and 1
    // becomes 0.
    if (blendInvestigateTimer.Done()) {
        blendInvestigateTimer.Run(engine::Random::Range(4.0f, 6.0f));
        blend.BlendTo(blend.TargetValue == 0.0f ? 1.0f : 0.0f);
    }
    if (!blend.Done)
        blend.Update(engine::Time::deltaTime());
    SearchAndReturn();
}

}  // namespace game
