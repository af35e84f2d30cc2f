// Looks: every look template the generator writes, by its name below "Templates/Looks/": the cars
// (Vehicles/Sedan, Taxi, PoliceCar, SedanWreck, Bus, Ambulance, FireTruck, GarbageTruck), the other
// vehicles (Vehicles/Motorbike, Bicycle, Skateboard, Gyroboard, Helicopter, Airplane, Tank, Mech), the
// wrecks (Vehicles/<Kind>Wreck), the street props (Props/Dumpster), the pick-ups (Pickups/Health, Armor,
// Money, Ammo, Gun) and the marker (Markers/Marker).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/lookgen/LookNode.h"

namespace lookgen {

using NamedLook = std::pair<std::string, LookNode>;

// The cars: each has the four wheel pivots and the two door pivots of BuildCarLook.
std::vector<NamedLook> CarLooks();
std::vector<NamedLook> OtherVehicleLooks();
std::vector<NamedLook> PropLooks();
std::vector<NamedLook> PickupAndMarkerLooks();
std::vector<NamedLook> Looks();

}  // namespace lookgen
