// HelicopterCircuitsBuilder: the enemy gunships' circuits over the northern corners of the city, far from
// the player's start and the respawn points. Each circuit is a loop at 25 m over the streets around a
// two-by-two square of blocks (so the gunship flies down street canyons with a clear line of fire), with
// a `SplineCircuit` in its middle that switches the route and its gunship on for a player wanted at three
// stars or more within 100 m. The gunship starts on the route's south-western corner.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "tools/citygen/CityPlan.h"

namespace engine {
class Component;
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class HelicopterCircuitsBuilder {
public:
    static constexpr const char* Gunship = "Vehicles/Gunship";
    static constexpr float Height = 25.0f;
    // How far from each corner the route starts to turn.
    static constexpr float CornerTurn = 12.0f;

    HelicopterCircuitsBuilder(const CityPlan& plan, engine::ContentLibrary& library)
        : plan_(plan), library_(library) {}

    // Per circuit two roots: the circuit with its route, and its gunship (vehicles are scene roots).
    std::vector<engine::GameObject*> Build();
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }
    // The components of the copies set here (each gunship's route), by copy: the copies' overrides.
    const std::vector<std::pair<const engine::GameObject*, const engine::Component*>>& Overridden() const {
        return overridden_;
    }

private:
    void MakeCircuit(const std::string& name, float minX, float maxX, float minZ, float maxZ);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    std::vector<engine::GameObject*> roots_;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
    std::vector<std::pair<const engine::GameObject*, const engine::Component*>> overridden_;
};

}  // namespace citygen
