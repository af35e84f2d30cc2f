// ParkingBuilder: the city's parked cars. Parking places (CarSpawnPoint) stand on the blocks' sidewalks
// along the streets, facing the way the lane beside them runs: one a short way behind the player's start at
// the curb of the lane beside the park's sidewalk, one police car by the police station's marker, and one on
// a side of every other block (side and place drawn
// from the city's seed). The parked-car spawner above them fills the free places near the player with cars of
// the catalogues the scene services get here, through the vehicle spawner service.
#pragma once

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class ParkingBuilder {
public:
    ParkingBuilder(const CityPlan& plan, engine::ContentLibrary& library) : plan_(plan), library_(library) {}

    // The vehicle catalogues on the services' template container, and the vehicle spawner service.
    void AddServices(engine::GameObject* services);
    // The spawner with its parking places, in the active scene of the current runtime.
    engine::GameObject* Build();

private:
    void AddPlace(engine::GameObject* parent, const engine::Vector3& position, float yaw,
                  const char* vehicleId = "");

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    int count_ = 0;
};

}  // namespace citygen
