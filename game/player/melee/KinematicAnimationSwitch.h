#pragma once

#include <functional>

namespace engine {
class Object;
}

namespace game {

class AnimationSimulator;
class RigidbodyHelper;
struct AnimationDefinition;

// Which of the simulator's two characters a fighter's kinematic animations drive.
struct SimulatedRole {
    void (AnimationSimulator::*run)(int stateHash);
    void (AnimationSimulator::*stop)();

    static SimulatedRole Attacker();
    static SimulatedRole Victim();
};

// Follows a fighter's change of animation: the body is kinematic exactly while a kinematic animation plays,
// whose simulation runs on the role's simulated character; leaving one stops it. The simulator is asked
// for only when a kinematic animation is involved.
void SwitchKinematicAnimation(const AnimationDefinition* oldAnimation, AnimationDefinition* newAnimation,
                              RigidbodyHelper* rigidbodyHelper, const engine::Object* owner,
                              const std::function<AnimationSimulator*()>& simulator, SimulatedRole role);

}  // namespace game
