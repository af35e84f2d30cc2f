/*
 * Heals a body in place and then picks the next one. Reaching the target starts the pose and
 * healTimer together; the timer drives both the healing and the end of the pose. SearchAndReturn
 * runs last, after a spent target has been dropped.
 */
#include "game/ai/modules/RescuerAIModule.h"

#include "game/ai/monitors/DeathEnemiesMonitor.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/core/health/Health.h"
#include "game/player/motor/PlayerAnimatorHandler.h"

namespace game {

void RescuerAIModule::SetDutyFlag(bool value) {
    if (animatorHandler)
        animatorHandler->SetRescue(value);
}

void RescuerAIModule::StopTimers() {
    CrewAIModule::StopTimers();
    healTimer.Stop();
}

DeathTarget RescuerAIModule::FindTarget() {
    return deathEnemiesMonitor ? deathEnemiesMonitor->FindHealthTarget(
                                     ComponentsRoot()->transform()->position(), SearchDistance)
                               : game::DeathTarget();
}

void RescuerAIModule::Update() {
    if (!animatorHandler || !walker)
        return;
    if (deathTarget.IsValid() && !animatorHandler->Rescue() &&
        engine::Vector3::Distance(deathTarget.TargetTransform()->position(),
                                  ComponentsRoot()->transform()->position()) <= ArrivalDistance) {
        animatorHandler->SetRescue(true);
        walker->Stop();
        healTimer.Run(HealTime);
    }
    // With a HealTime of 5 seconds, progress passes 0.5 after 2.5 seconds, so health returns while
    // the pose still has half its time to go.
    if (deathTarget.IsValid() && healTimer.GetProgress() > 0.5f)
        deathTarget.GetHealth()->ResetHealth(0.5f);
    // Stopping the timer first keeps this block from running again next frame with the same
    // finished run.
    if (healTimer.Done()) {
        healTimer.Stop();
        animatorHandler->SetRescue(false);
        deathTarget = FindTarget();
        if (deathTarget.IsValid())
            walker->FollowTransform(this, deathTarget.TargetTransform()->gameObject(),
                                    NavmeshWalkerSpeed::Run);
    }
    if (deathTarget.HasHealth() && !deathTarget.IsValid())
        deathTarget.Clear();
    SearchAndReturn();
}

}  // namespace game
