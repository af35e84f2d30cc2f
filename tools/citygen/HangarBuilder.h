// HangarBuilder: the airplane hangar at the city's south-west corner, in the strip between the ring street
// and the city wall: the hangar with its counter (the airplane shop, marked on the mini map), and the
// airplane spawner with its spawn points on the taxiway north along the western strip. The airfield's
// docked airplanes become the spawner's.
#pragma once

#include <vector>

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class CityLooks;

class HangarBuilder {
public:
    // The counter's middle on the ground, in front of the hangar.
    static engine::Vector3 CounterPosition(const CityPlan& plan);
    // The spawn points, in the order the spawner fills them: the northern first, so that a plane taking
    // off north from the other has the way clear.
    static std::vector<engine::Vector3> SpawnPoints(const CityPlan& plan);

    HangarBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    // Root objects; the roots of `airfield` that are airplanes are moved under the spawner.
    std::vector<engine::GameObject*> Build(const std::vector<engine::GameObject*>& airfield);

private:
    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
};

}  // namespace citygen
