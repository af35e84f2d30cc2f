// NavmeshWalker: moves a humanoid body by feeding its character motor a move vector each frame. It follows
// one command at a time (random walk, follow an object, flee from one, stay), steers with the navigation
// agent while the body stands on the mesh and straight at its goal when it does not, and remembers which
// component gave the command. The agent never moves the body: its position updating is off and the walker
// writes the body's position back into it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/ai/npc/NavmeshWalkerTypes.h"
#include "game/core/services/IResetable.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class CharacterControl;
class RandomPositionFinder;

class NavmeshWalker : public AbstractAIScript, public IResetable {
public:
    NavmeshWalker() = default;
    NavmeshWalker(const NavmeshWalker&) = default;

    // Commands; each replaces the current one. The time-outs are accepted and ignored.
    void GoRandom(const engine::Component* commander, NavmeshWalkerSpeed speed);
    void FollowTransform(const engine::Component* commander, engine::GameObject* target,
                         NavmeshWalkerSpeed speed, float timeOut = -1.0f);
    void Flee(const engine::Component* commander, engine::GameObject* chaser, float timeOut = -1.0f);
    void Stop();

    // Whether the current command is that commander's and of that kind.
    bool CompareCommand(const engine::Component* commander, NavmeshWalkerState state) const;

    NavmeshWalkerState State() const { return state; }
    void SetState(NavmeshWalkerState value) { state = value; }
    NavmeshWalkerMode Mode() const { return mode; }
    NavmeshWalkerSpeed Speed() const { return speed; }
    void SetSpeed(NavmeshWalkerSpeed value) { speed = value; }
    engine::GameObject* TargetTransform() const { return targetTransform.get(); }
    void SetTargetTransform(engine::GameObject* value) { targetTransform = value; }
    engine::GameObject* ChaserTransform() const { return chaserTransform.get(); }
    void SetChaserTransform(engine::GameObject* value) { chaserTransform = value; }
    const engine::Component* Commander() const { return commander.get(); }
    const engine::Vector3& Target() const { return target; }
    bool AgentDestinationSolved() const { return agentDestinationSolved; }

    void SetMode(NavmeshWalkerMode value);
    // Gives the agent the target as destination when it stands on the mesh.
    void TrySolveAgentDestination();
    // A mesh point within 1 m of the body, any area.
    bool IsOnNavmesh() const;
    // The move length of the current speed (also the agent's speed).
    float CalculateAgentSpeed() const;
    static float SpeedMagnitude(NavmeshWalkerSpeed speed);
    engine::Vector3 GetLastVelocity() const { return lastVelocity; }
    // Arrival is reported by the walker stopping; this query always answers no.
    bool IsArrived(float minDistance) const;
    // Stops the walker from turning the body (while the body is kinematic); ignored on the player.
    void BlockRotationUpdate(bool block);

    void ResetStates() override;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<NavmeshWalker>& t);

    // Reference object whose distance thins the NPC updates (none: every frame after the first 29).
    engine::Ref<engine::GameObject> hrac;
    int omezeni = 30;
    int kooficient = 1;

private:
    void UpdateMovement();
    void SendMove(const engine::Vector3& move);
    void StopAgentIfOnMesh();
    engine::Vector3 RootPosition() const;

    // Runtime state
    NavmeshWalkerState state = NavmeshWalkerState::Stay;
    NavmeshWalkerMode mode = NavmeshWalkerMode::Navmesh;
    NavmeshWalkerSpeed speed = NavmeshWalkerSpeed::Stand;
    engine::Ref<engine::GameObject> targetTransform;
    engine::Ref<engine::GameObject> chaserTransform;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<CharacterControl> characterControl;
    bool isPlayer = false;
    engine::Vector3 lastPosition;
    engine::Vector3 lastVelocity;
    engine::Ref<RandomPositionFinder> randomPositionFinder;
    engine::Ref<const engine::Component> commander;
    engine::Vector3 target;
    bool agentDestinationSolved = false;
    bool hasTarget = false;
    bool blockRotationUpdate = false;
    int frames = 0;
    float distance = 0.0f;
};

}  // namespace game
