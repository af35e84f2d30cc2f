// DumpstersBuilder: the garbage job's world: dumpsters at the curbs, facing the road so that a truck in the
// lane beside one can lift it, and a dump, a bay on a sidewalk that trucks back into. Four dumpsters stand
// along the street east of the player's start, across from him, one after another northward, with the dump
// just behind the fourth; a few more stand on other blocks (drawn from the city's seed). A garbage truck, a
// fire truck, an ambulance and the city's bus wait on the park's lawn, each a root of the scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class DumpstersBuilder {
public:
    static constexpr const char* Dumpster = "Props/Dumpster";
    static constexpr const char* Dump = "Props/Dump";
    static constexpr const char* GarbageTruck = "Vehicles/GarbageTruck";
    static constexpr const char* FireTruck = "Vehicles/FireTruck";
    static constexpr const char* Ambulance = "Vehicles/Ambulance";
    static constexpr const char* Bus = "Vehicles/Bus";

    DumpstersBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    engine::GameObject* Build();
    // The service vehicles parked in the city, each a root of the scene; made by Build.
    const std::vector<engine::GameObject*>& Vehicles() const { return vehicles_; }
    // The template copies it made, with their template names, for the scene writer.
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }

private:
    void Place(engine::GameObject* parent, const char* templateName, const engine::Vector3& position,
               float yaw);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
    std::vector<engine::GameObject*> vehicles_;
};

}  // namespace citygen
