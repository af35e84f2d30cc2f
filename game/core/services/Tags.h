// The scene object tags the game's code tests or searches (the project's tag table must define them).
// Two differ from their constant's name in case: Coin is "coin" and GUI is "gui".
#pragma once

#include <string>

namespace game {

// Gives the tag strings one shared definition, so that code setting, testing and searching tags
// agrees on the spelling. Being inline, each string is a single object however many sources
// include it. ServiceLocator's tag lookups treat a tag the project does not define like one no
// object carries, returning null or an empty list, so a value that differs from the project's
// table shows up as a missing object rather than as an exception.
struct Tags {
    inline static const std::string Untagged = "Untagged";
    // ServiceLocator::Init looks this tag up once per initialisation to build the player facade;
    // an object tagged later does not change the facade already built.
    inline static const std::string Player = "Player";
    inline static const std::string Enemy = "Enemy";
    inline static const std::string Skeleton = "Skeleton";
    inline static const std::string MainCamera = "MainCamera";
    inline static const std::string CrossHair = "CrossHair";
    inline static const std::string VirtualTarget = "VirtualTarget";
    inline static const std::string GunLoad = "GunLoad";
    // Vehicle, Bicycle, Gyroboard and Skateboard each have a second tag ending in Collider. The
    // two are separate values, so a test for one does not match the other.
    inline static const std::string Vehicle = "Vehicle";
    inline static const std::string VehicleCollider = "VehicleCollider";
    inline static const std::string FallenVehiclePart = "FallenVehiclePart";
    inline static const std::string Bicycle = "Bicycle";
    inline static const std::string BicycleCollider = "BicycleCollider";
    inline static const std::string Gyroboard = "Gyroboard";
    inline static const std::string GyroboardCollider = "GyroboardCollider";
    inline static const std::string Skateboard = "Skateboard";
    inline static const std::string SkateboardCollider = "SkateboardCollider";
    inline static const std::string HandleTrigger = "HandleTrigger";
    inline static const std::string PassengerHandleTrigger = "PassengerHandleTrigger";
    inline static const std::string HeliGroundCollider = "HeliGroundCollider";
    inline static const std::string Money = "Money";
    inline static const std::string HealBox = "HealBox";
    inline static const std::string Armor = "Armor";
    inline static const std::string Coin = "coin";
    inline static const std::string HospitalSpawnPosition = "HospitalSpawnPosition";
    inline static const std::string PoliceSpawnPosition = "PoliceSpawnPosition";
    inline static const std::string PlayerInitPosition = "PlayerInitPosition";
    inline static const std::string GUI = "gui";
    inline static const std::string MusicPlayer = "MusicPlayer";
    inline static const std::string RagdollPart = "RagdollPart";
    inline static const std::string Lamp = "Lamp";
    inline static const std::string Dumpster = "Dumpster";
    // Also the beginning of "Dumpster", so only a comparison of the whole string tells the two
    // apart.
    inline static const std::string Dump = "Dump";
    inline static const std::string ImpactSquashArea = "ImpactSquashArea";
    inline static const std::string Impactor = "Impactor";
    inline static const std::string RoadSegment = "RoadSegment";
    inline static const std::string VertRamp = "VertRamp";
    inline static const std::string LoopRamp = "LoopRamp";
    inline static const std::string Interaction = "Interaction";
    inline static const std::string CollectableItem = "CollectableItem";
    inline static const std::string Dog = "Dog";
    // The value begins with a small n, unlike the constant's name.
    inline static const std::string NotClimb = "notClimb";
};

}  // namespace game
