// PeopleBuilder: the city's NPC humans and what looks after them: the human pools ("Civil", "Police",
// "Rescuer" under "People", holding copies of the NPC templates, gang members among the civilians), the
// pools' service, the monitors of bodies and burning vehicles the police, the paramedics and the fire
// truck use, and the streets' carriageways marked as the navigation area 3 ("Carriageways"), so that
// people are placed and walk on the sidewalks and in the park, and cross the roads only on their way.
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

class PeopleBuilder {
public:
    // How many of each kind rest in the pools.
    static constexpr int CasualCount = 24;
    static constexpr int GangsterCount = 6;
    static constexpr int PoliceCount = 10;
    static constexpr int ParamedicCount = 4;

    // The navigation area of the carriageways (costly to walk, never a spawn place).
    static constexpr int CarriagewayArea = 3;

    PeopleBuilder(const CityPlan& plan, engine::ContentLibrary& library) : plan_(plan), library_(library) {}

    // The monitors, on the scene's services object.
    static void AddServices(engine::GameObject* services);
    // The pools' root.
    engine::GameObject* Build();
    // The carriageways' navigation areas.
    engine::GameObject* BuildCarriageways() const;
    // The copies of templates made, for the writer.
    const std::vector<std::pair<engine::GameObject*, std::string>>& Instances() const { return instances_; }

private:
    engine::GameObject* MakePool(const char* name, engine::GameObject* parent,
                                 const std::vector<std::pair<const char*, int>>& kinds);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<std::pair<engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
