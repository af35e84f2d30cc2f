// WhoIsMasks: the named lists of entity kinds that each use of the classifier resolves against; order
// matters (the first kind that matches wins).
#pragma once

#include <vector>

#include "game/core/health/WhoIsEntities.h"

namespace game {

using WhoIsMask = std::vector<WhoIsDefinition>;

class WhoIsMasks {
public:
    explicit WhoIsMasks(const WhoIsEntities& entities);

    // The masks' definitions concatenated in order, duplicates kept.
    static WhoIsMask MergeMasks(const std::vector<WhoIsMask>& masks);

    const WhoIsMask& AllVehicles() const { return allVehicles; }
    const WhoIsMask& AllHumans() const { return allHumans; }
    const WhoIsMask& AllRagdollableHumans() const { return allRagdollableHumans; }
    const WhoIsMask& AllAnimals() const { return allAnimals; }
    const WhoIsMask& AllStreetVehicles() const { return allStreetVehicles; }
    const WhoIsMask& BulletImpactResolving() const { return bulletImpactResolving; }
    const WhoIsMask& FiretruckWater() const { return firetruckWater; }
    const WhoIsMask& MolotovExplosion() const { return molotovExplosion; }
    const WhoIsMask& Flamethrower() const { return flamethrower; }
    const WhoIsMask& GarageInterior() const { return garageInterior; }
    const WhoIsMask& AIScanner() const { return aiScanner; }
    const WhoIsMask& PullableByRope() const { return pullableByRope; }
    const WhoIsMask& AICarBoxSensor() const { return aiCarBoxSensor; }

private:
    WhoIsMask allVehicles, allHumans, allRagdollableHumans, allAnimals, allStreetVehicles,
        bulletImpactResolving, firetruckWater, molotovExplosion, flamethrower, garageInterior, aiScanner,
        pullableByRope, aiCarBoxSensor;
};

}  // namespace game
