// CitySceneBuilder: makes the objects of the game scene "SmallCity (Simple)" from a city plan, in the active
// scene of the current runtime: the light and the main camera, the scene services, the HUD canvas tagged
// "gui", the named markers the game looks up, the ground, the blocks with their buildings and the park,
// the road network and the navigation mesh settings. The settings assets it refers to are read from the
// runtime's content library.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/citygen/CharacterBuilder.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/CityPlan.h"
#include "tools/citygen/HudBuilder.h"
#include "tools/citygen/ParkingBuilder.h"

namespace engine {
class Component;
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class CitySceneBuilder {
public:
    CitySceneBuilder(const CityPlan& plan, engine::ContentLibrary& library,
                     const CharacterBuilder& characters)
        : plan_(plan), library_(library), characters_(characters), looks_(library), parking_(plan, library) {}

    // The scene's root objects in file order.
    std::vector<engine::GameObject*> Build();
    // The objects of the scene that are copies of templates, with their templates' names, after Build.
    const std::vector<std::pair<const engine::GameObject*, std::string>>& Instances() const {
        return instances_;
    }
    // The components of a copy changed after copying, written as its overrides.
    std::vector<const engine::Component*> OverridesOf(const engine::GameObject* copy) const;

private:
    engine::GameObject* MakeLight();
    engine::GameObject* MakeCamera();
    engine::GameObject* MakeServices();
    engine::GameObject* MakeAnimationSimulator();
    engine::GameObject* MakeGui();
    engine::GameObject* MakeMarker(const char* name, const std::string& tag, const CityPlan::Marker& marker);
    engine::GameObject* MakeCity();
    void MakeBlock(const CityPlan::Block& block, engine::GameObject* parent);
    engine::GameObject* MakeNavigation();

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    const CharacterBuilder& characters_;
    CityLooks looks_;
    HudBuilder hud_;
    ParkingBuilder parking_;
    engine::GameObject* gui_ = nullptr;
    engine::GameObject* footPanel_ = nullptr;
    std::vector<std::pair<const engine::GameObject*, std::string>> instances_;
    std::vector<std::pair<const engine::GameObject*, const engine::Component*>> overrides_;
};

}  // namespace citygen
