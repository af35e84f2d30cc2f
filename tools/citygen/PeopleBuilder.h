// PeopleBuilder: the city's NPC humans and what looks after them: the human pools ("Civil", "Police",
// "Rescuer" under "People", holding copies of the NPC templates, gang members among the civilians), the
// pools' service, and the monitors of bodies and burning vehicles the police, the paramedics and the fire
// truck use.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

    explicit PeopleBuilder(engine::ContentLibrary& library) : library_(library) {}

    // The monitors, on the scene's services object.
    static void AddServices(engine::GameObject* services);
    // The pools' root.
    engine::GameObject* Build();
    // The copies of templates made, for the writer.
    const std::vector<std::pair<engine::GameObject*, std::string>>& Instances() const { return instances_; }

private:
    engine::GameObject* MakePool(const char* name, engine::GameObject* parent,
                                 const std::vector<std::pair<const char*, int>>& kinds);

    engine::ContentLibrary& library_;
    std::vector<std::pair<engine::GameObject*, std::string>> instances_;
};

}  // namespace citygen
