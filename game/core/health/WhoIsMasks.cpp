/*
 * Fills the mask lists from one set of entity definitions. The lists share those definitions by
 * pointer, so a result can be compared with either an entity or a mask.
 */
#include "game/core/health/WhoIsMasks.h"

namespace game {

// molotovExplosion and flamethrower copy firetruckWater, so it must stay declared before both of
// them in the class.
WhoIsMasks::WhoIsMasks(const WhoIsEntities& e)
    : allVehicles{e.Vehicle, e.Bicycle, e.Gyroboard, e.Skateboard},
      allHumans{e.Player, e.Enemy},
      allRagdollableHumans{e.RagdollablePlayer, e.RagdollableEnemy},
      allAnimals{e.Dog},
      allStreetVehicles{e.Bicycle, e.Gyroboard, e.Skateboard},
      bulletImpactResolving{e.Player,     e.Enemy, e.Vehicle,     e.Bicycle, e.Gyroboard,
                            e.Skateboard, e.Dog,   e.RagdollPart, e.Lamp,    e.FallenVehiclePart},
      firetruckWater{e.RagdollablePlayer, e.RagdollableEnemy, e.Vehicle,
                     e.Bicycle,           e.Gyroboard,        e.Skateboard},
      molotovExplosion(firetruckWater),
      flamethrower(firetruckWater),
      garageInterior{e.Vehicle, e.Player},
      aiScanner{e.Vehicle, e.Bicycle, e.Gyroboard, e.Skateboard, e.Player, e.Dog},
      pullableByRope{e.Vehicle, e.Bicycle, e.Gyroboard, e.Skateboard, e.RagdollableEnemy},
      aiCarBoxSensor{e.Vehicle, e.Bicycle, e.Gyroboard, e.Skateboard, e.RagdollableEnemy, e.Player} {}

// Merging AllHumans with GarageInterior gives Player, Enemy, Vehicle, Player. Earlier masks keep
// precedence, and the copied pointers keep their identity.
WhoIsMask WhoIsMasks::MergeMasks(const std::vector<WhoIsMask>& masks) {
    WhoIsMask merged;
    for (const WhoIsMask& mask : masks)
        merged.insert(merged.end(), mask.begin(), mask.end());
    return merged;
}

}  // namespace game
