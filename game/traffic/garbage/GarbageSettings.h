// GarbageSettings: the garbage truck's tuning numbers, shared by the job, the lift and dump machine, the
// AI truck and the dumpsters. Compiled in; no data file sets them.
#pragma once

namespace game {

// Holds compile-time constants and no state, so code reads them through the type without making an
// object. The truck's AI and the job take their waits, distances, angles and object names from
// here. The waits those two hand to their timers are in seconds, and the angles they compare are
// in degrees. Several AI distances form one sequence, so a change to one can upset the stage
// before or after it.
struct GarbageSettings {
    // The job sets this as the truck's maximum load and counts its text down from it. The HUD bar
    // takes four dumpsters as full, so the two have to change together.
    static constexpr int NumberOfDumpsters = 4;
    static constexpr float MaxDistanceBetweenPlayerAndCar = 30.0f;
    static constexpr float NewMissionDelay = 10.0f;
    static constexpr float FirstMissionDelay = 5.0f;
    // The job restarts this time whenever it picks a dumpster, so a plain run of four dumpsters
    // and one dump may last up to 5 x 120 = 600 seconds.
    static constexpr float TimeToNextDumpsterInSeconds = 120.0f;
    static constexpr float TimeToNextDumpInSeconds = 120.0f;
    static constexpr int MissionReward = 500;
    static constexpr float TimeToNextMissionInFrontDumping = 5.0f;
    // Passed to GarbageCapacity::SetValue as its inDelay argument, despite the name.
    static constexpr float CapacityProgressSpeed = 2.0f;
    static constexpr float DumpingDuration = 5.0f;
    static constexpr float DumpingDurationInFront = 1.0f;
    static constexpr int TrashMultiplier = 3;
    static constexpr int TrashDumpMultiplier = 2;
    static constexpr float ToDrainOneDumpsterDelay = 2.0f;
    static constexpr float DumpAnimationDelay = 3.0f;
    static constexpr float DumpingDelay = 3.0f;
    static constexpr float DumpBackAnimationDelay = 3.0f;
    static constexpr float LiftAnimationDelay = 3.7f;
    static constexpr float LiftingDelay = 3.0f;
    static constexpr float EndLiftAnimationDelay = 4.0f;
    static constexpr float UpAnimationDelay = 2.0f;
    static constexpr float DownAnimationDelay = 2.0f;
    static constexpr float MinDelayToDisableAnimator = 0.2f;
    static constexpr float MaxVerticalAngle = 35.0f;
    static constexpr float VerticalChangeSpeed = 2.0f;
    static constexpr int DownStateValue = 1;
    static constexpr int UpStateValue = 2;
    static constexpr int LiftStateValue = 3;
    static constexpr int EndLiftStateValue = 4;
    static constexpr int CargoUpStateValue = 5;
    static constexpr int CargoDownStateValue = 6;
    static constexpr const char* PitchforkStateName = "PitchforkState";
    static constexpr const char* CargoStateName = "CargoState";
    static constexpr float DumpsterCorrectAngle = 90.0f;
    static constexpr float DumpsterAngleTolerance = 5.0f;
    // Dumpsters and their AI points share one tag, so these two names tell them apart and must
    // match the scene objects exactly.
    static constexpr const char* ReallyDumpsterName = "Dumpster";
    static constexpr const char* AiPointName = "AIpoint";
    static constexpr const char* ContactColliderName = "ContactCollider";
    static constexpr const char* DumpsterDefaultAnimationName = "Default";
    static constexpr const char* DumpsterBlinkingAnimationName = "Blinking";
    static constexpr const char* DumpsterUpAnimationName = "Up";
    static constexpr float DumpsterUpAnimationDelay = 11.433f;
    static constexpr float DumpsterAudioStartDelay = 5.0f;
    static constexpr float DelayToFullDumpsterInMinutes = 5.0f;
    static constexpr float TimeToActivateColliders = 0.2f;
    static constexpr float LiftingExplosionForce = 25000.0f;
    static constexpr float ExplosionForce = 150000.0f;
    static constexpr float ExplosionRadius = 10.0f;
    static constexpr float TimeToDestroyWrack = 45.0f;
    static constexpr float ClearDistance = 50.0f;
    static constexpr float AiCheckDistance = 20.0f;
    static constexpr float AiCheckDumpsterDelay = 2.0f;
    static constexpr float AiActionCollectDelay = 90.0f;
    // The approach passes through falling distances: 20 to reserve a point, 15 to switch from the
    // AI point to the finish, 7 to choose between backing and driving straight in, 4.45 to lift.
    // Keep them in that order.
    static constexpr float DistanceBetweenAiAndAiPoint = 15.0f;
    static constexpr float DistanceBetweenAiAndDumpster = 4.45f;
    static constexpr float AiMaxSpeedToDumpster = 10.0f;
    static constexpr float AiDistanceForReversing = 7.0f;
    // Wider than the 5 degrees of DumpsterAngleTolerance, which is tested when the truck enters
    // the dumpster's trigger; this one decides the steering in GoTarget.
    static constexpr float AiDumpsterAngleTolerance = 7.5f;
    static constexpr float AiReversingDelay = 5.0f;
    static constexpr float AiMaxRotateSpeedToDumpster = 7.0f;
    static constexpr float AiMaxMovementSpeedToDumpster = 0.5f;
    static constexpr float DumpsterCorrectPosition = 0.0f;
    static constexpr float AngleToleranceToVirtualMove = 90.0f;
};

// The phase of a garbage job, kept by the truck's machine and written by the job and the machine.
enum class MissionPiece { Empty = 0, Collecting = 1, Landfill = 2, Done = 3 };

}  // namespace game
