// VehicleDeformationBase: the base of a vehicle's two crash-damage components (the mesh deformation of the
// highest quality and the low-quality tank squash). When it starts it takes the vehicle's hub and health
// and adds the CharactersInVehicle component that kills the occupants.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class CharactersInVehicle;
class Health;
class VehicleComponents;

class VehicleDeformationBase : public engine::MonoBehaviour {
public:
    VehicleDeformationBase() = default;
    // A copy finds its own parts when it starts.
    VehicleDeformationBase(const VehicleDeformationBase& other) : engine::MonoBehaviour(other) {}

    virtual void Initialize();
    void Start() override { Initialize(); }

    // Destroys the driver's and the passenger's handles, so that nobody can get in any more.
    void DestroyDoors();
    // Blocks the driver's door with a reservation held by a "doorLock" child.
    void LockTheDoor();

    bool IsTankCollision() const { return isTankCollision; }

    static void Describe(engine::TypeBuilder<VehicleDeformationBase>& t);

protected:
    // Runtime state
    engine::Ref<VehicleComponents> vehicleComponents;
    engine::Ref<CharactersInVehicle> charactersInVehicle;
    engine::Ref<Health> health;
    bool isTankCollision = false;
};

}  // namespace game
