/*
 * Keeps a fighter's rigidbody and the animation simulator in step when the animation changes. The
 * old simulation is stopped before a new one is started, so going from one kinematic animation to
 * another restarts it. SimulatedRole carries the matching pair of start and stop methods, so the
 * same code serves attacker and victim.
 */
#include "game/player/melee/KinematicAnimationSwitch.h"

#include "game/player/melee/AnimationSimulator.h"
#include "game/player/melee/FightMovementDefinition.h"
#include "game/player/motor/RigidbodyHelper.h"

namespace game {

SimulatedRole SimulatedRole::Attacker() {
    return {&AnimationSimulator::RunSimulation, &AnimationSimulator::StopSimulation};
}

SimulatedRole SimulatedRole::Victim() {
    return {&AnimationSimulator::RunVictimSimulation, &AnimationSimulator::StopVictimSimulation};
}

void SwitchKinematicAnimation(const AnimationDefinition* oldAnimation, AnimationDefinition* newAnimation,
                              RigidbodyHelper* rigidbodyHelper, const engine::Object* owner,
                              const std::function<AnimationSimulator*()>& simulator, SimulatedRole role) {
    if (oldAnimation && oldAnimation->kinematic) {
        if (AnimationSimulator* s = simulator())
            (s->*role.stop)();
    }
    // Without the helper the body cannot be made kinematic, so no new simulation starts, though
    // the old one has been stopped.
    if (!rigidbodyHelper)
        return;
    const bool kinematic = newAnimation && newAnimation->kinematic;
    rigidbodyHelper->SetKinematic(kinematic, owner);
    if (kinematic) {
        if (AnimationSimulator* s = simulator())
            (s->*role.run)(newAnimation->Hash());
    }
}

}  // namespace game
