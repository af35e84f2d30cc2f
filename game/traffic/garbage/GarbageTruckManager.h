// GarbageTruckManager: a garbage truck's lift and dump machine. The forks go down to a dumpster, lift it over
// the cab and empty it into the body (10.7 seconds in three timed phases); the tipping body goes up to pour
// the load out: into the street one dumpster's worth every 2 seconds with trash pieces, or, in an open dump,
// all of it at once while the HUD bar drains. The load counts only the dumpsters the player's job marked;
// an unloading at the dump ends the job's phase. The player works it with five buttons, the AI truck
// through the same calls.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/services/DurationTimer.h"
#include "game/traffic/garbage/GarbageSettings.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class ContainerDetectorController;
class ContainerParameters;
class GarbageAudioController;
class GarbageTruckDispatching;
class PivraCamera;
class VehicleComponents;
class VehicleModesHandler;

enum class AnimationPitchforkPiece {
    StartLift = 0,
    Lifting = 1,
    EndLift = 2,
    PitchforkUp = 3,
    PitchforkDown = 4
};
enum class AnimationCargoPiece { CargoDown = 0, CargoUp = 1 };

class GarbageTruckManager : public engine::MonoBehaviour {
public:
    int MaxContainerCapacity() const { return maxContainerCapacity; }
    void SetMaxContainerCapacity(int value) { maxContainerCapacity = value; }
    int AllCapacity() const { return allCapacity; }
    void SetAllCapacity(int value);
    bool IsFull() const { return allCapacity == maxContainerCapacity; }
    bool InLandfill() const { return inLandfill; }
    void SetInLandfill(bool value) { inLandfill = value; }
    bool InFront() const { return inFront; }
    void SetInFront(bool value) { inFront = value; }
    bool PitchforkIsDown() const { return pitchforkIsDown; }
    bool CargoIsDown() const { return cargoIsDown; }
    bool CargoIsUp() const { return cargoIsUp; }
    MissionPiece ActualMissionPiece() const { return actualMissionPiece; }
    void SetActualMissionPiece(MissionPiece piece) { actualMissionPiece = piece; }
    ContainerParameters* LiftedContainer() const { return liftedContainer.get(); }
    bool Lifting() const { return lifting; }
    // The dumpster the fork sensor has in front of the forks, or none.
    ContainerParameters* SensedContainer() const;

    void LiftDown();
    void LiftUp();
    void Collect();
    void StartDump();
    void EndDump();
    void SetActualContainer(ContainerParameters* container);
    void ResetCapacity() { allCapacity = 0; }

    bool CanLift() const;
    bool CanPitchforkUp() const;
    bool CanPitchforkDown() const;
    bool CanDumpStart() const { return cargoIsDown; }
    bool CanDumpEnd() const { return !cargoIsDown; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<GarbageTruckManager>& t);

    // Editor-set
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> containerPosition;
    engine::Ref<engine::GameObject> trashPrefab;
    engine::Ref<engine::GameObject> trashPosition;
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    engine::Ref<engine::Transform> Front;
    engine::Ref<engine::Transform> Back;

private:
    bool AIMode() const;
    bool PlayerMode() const;
    // Enables the animator for `seconds` unless its window already lasts longer.
    void OpenAnimator(float seconds);
    void SetAnimatorInteger(const char* name, int value);
    void PlaySound(engine::AudioSource* source, DurationTimer* stopTimer, float stopAfter);
    void StopSound(engine::AudioSource* source);
    void PlayEffects();
    void StopEffects();
    void DropTrash(int pieces);
    // The held dumpster's lift ends where it is; when it held the job's garbage the load grows by one.
    void EmptyHeldContainer();
    void OnPitchforkTimer();
    void OnCargoTimer();
    // Returns true when the rest of the frame is skipped.
    bool OnDumperTimer();
    void OnCheckerTimer();
    float LoweringTime() const;
    // Brings the body's animation down from where it stands in `lowering` seconds.
    void AnimateCargoLowering(float lowering);
    // The driving camera's tilt limit eases toward 35 degrees while the forks are down and back to its own
    // when they are up; only the player's truck moves his camera.
    void EaseCameraTilt();

    // Runtime state
    int maxContainerCapacity = GarbageSettings::NumberOfDumpsters;
    int allCapacity = 0;
    bool inLandfill = false;
    bool inFront = false;
    bool pitchforkIsDown = false;
    bool cargoIsDown = true;
    bool cargoIsUp = false;
    MissionPiece actualMissionPiece = MissionPiece::Empty;
    AnimationPitchforkPiece actualAnimationPitchforkPiece = AnimationPitchforkPiece::PitchforkUp;
    AnimationCargoPiece actualAnimationCargoPiece = AnimationCargoPiece::CargoDown;
    bool canLiftContainer = true;
    int actualCapacity = 0;
    engine::Ref<ContainerParameters> liftedContainer;
    engine::Ref<GarbageTruckDispatching> garbageTruckDispathing;
    engine::Ref<ContainerDetectorController> containerDetector;
    engine::Ref<GarbageAudioController> garbageAudioController;
    engine::Ref<VehicleModesHandler> vehicleModesHandler;
    engine::Ref<VehicleComponents> vehicleComponents;
    DurationTimer animationPitchforkTimer;
    DurationTimer animationCargoTimer;
    DurationTimer pitchforkUpAudioTimer;
    DurationTimer pitchforkDownAudioTimer;
    DurationTimer cargoUpAudioTimer;
    DurationTimer cargoDownAudioTimer;
    DurationTimer checkerTimer;
    DurationTimer animatorEnableTimer;
    DurationTimer dumperTimer;
    bool pitchforkLifting = false;
    engine::Ref<PivraCamera> cameraPivot;
    float nextMaxVerticalAngle = 0.0f;
    bool canDoAction = false;
    bool cargoMovingDown = false;
    bool waitingForCollect = false;
    bool lifting = false;
    float startDumpingTime = 0.0f;
    float endStartDumpingTime = 0.0f;
};

}  // namespace game
