// ContainerParameters: a garbage dumpster. It knows whether it holds garbage (an emptied one fills up again
// after 5 minutes), whether the player's job marks it (then it stinks and shows two pulsing lines, its
// blinking renewed every 120 seconds), whether a truck lifts it, and whether it was knocked loose off a
// truck's forks. A dumpster blown up with the truck holding it turns into its root's wreck for a while.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/services/DurationTimer.h"

namespace engine {
class Animator;
}

namespace game {

class AIPointController;
class DumpsterController;

class ContainerParameters : public engine::MonoBehaviour {
public:
    bool IsFull() const { return isFull; }
    bool Collected() const { return collected; }
    bool PhysicActivated() const { return physicActivated; }
    bool InMission() const { return inMission; }
    bool InLift() const { return inLift; }
    AIPointController* AIPoint() const { return aiPointController.get(); }

    void SetAsMissionDumpster();
    void DeactivateMissionDumpster();
    void SetBlinking();
    void StartLift(engine::Transform* parent);
    void EndLif(bool toDefaultPosition);
    // Empties it; whether the job marked it (as it was before the call), also when it was already empty.
    bool Collect();
    void SetAsCollected() { collected = true; }
    void ActivatePhysic();
    void DeactivatePhysic();
    void ActivateColliders();
    void DeactivateColliders();
    void ActivateCollider();
    void DeactivateCollider();
    void DeactivateEmmiters();
    void SetParent(engine::Transform* parent);
    void ResetParent();
    void Reset();
    void PlayAnimation();
    // Destroyed together with the truck that held it.
    virtual void OnDestroyDumper();
    void ClearAIPoint();
    bool CheckAI() const;
    // Back at its place, standing and untouched (the root revives it).
    void ReturnToDefaultPose();

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<ContainerParameters>& t);

    // Editor-set
    engine::Ref<engine::BoxCollider> MainCollider;
    engine::Ref<engine::GameObject> Colliders;
    engine::Ref<engine::GameObject> garbageTruckDetector;
    engine::Ref<engine::GameObject> contactCollider;
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    engine::Ref<engine::ParticleSystem> stinkEffect;
    engine::Ref<engine::GameObject> leftDoor;
    engine::Ref<engine::GameObject> rightDoor;
    engine::Ref<engine::GameObject> leftPulsingLine;
    engine::Ref<engine::GameObject> rightPulsingLine;

private:
    void ShowLines(bool shown);
    void StopStink(bool hide);
    void PlayState(const char* state);
    void SetAnimatorEnabled(bool enabled);

    // Runtime state
    bool isFull = true;
    bool collected = false;
    bool physicActivated = false;
    bool inMission = false;
    engine::Ref<engine::Transform> myDefaultParent;
    engine::Vector3 myDefaultPosition;
    engine::Quaternion myDefaultRotation;
    engine::Ref<engine::BoxCollider> myCollider;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AIPointController> aiPointController;
    engine::Ref<DumpsterController> dumpsterController;
    bool inLift = false;
    DurationTimer checkerTimer;
    DurationTimer animationTimer;
    DurationTimer maxBlinkingTimer;
    DurationTimer toDrainTimer;
    DurationTimer animatorEnableTimer;
    DurationTimer blinkingTimer;
    DurationTimer colliderActivatorTimer;
    engine::Quaternion defaultLeftDoorRotation;
    engine::Vector3 defaultLeftDoorPosition;
    engine::Quaternion defaultRightDoorRotation;
    engine::Vector3 defaultRightDoorPosition;
    bool isPlayer = false;
};

}  // namespace game
