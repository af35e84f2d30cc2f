// TaxiSpotsBuilder: the passenger jobs' spots: one on a sidewalk of every block (side and place drawn from
// the city's seed), each a yellow ring at the curb with the place where its customer waits, and the
// hospital's spot by the hospital's marker, under the scene service that hands them to the jobs.
#pragma once

#include <string>

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class CityLooks;

class TaxiSpotsBuilder {
public:
    TaxiSpotsBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    engine::GameObject* Build();

private:
    engine::GameObject* Spot(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                             float yaw);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
};

}  // namespace citygen
