// DeformationController: lists a vehicle's deformable parts (the main body parts, then the detachable
// ones), tags them "VehicleCollider" on the impact layer once, and can equip them with their collider,
// deformable part and, for the detachable ones, DropOff (applyComponents) or strip them again
// (removeComponents), each on the next frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class DeformablePart;
}

namespace game {

class DeformationController : public engine::MonoBehaviour {
public:
    DeformationController() = default;
    // A copy lists its own parts.
    DeformationController(const DeformationController& other);

    // Editor-set
    bool applyComponents = false;
    float hardness = 0.6f;
    std::vector<engine::Ref<engine::GameObject>> mainCabs;
    std::vector<engine::Ref<engine::GameObject>> parts;
    bool removeComponents = false;
    std::string impactlayerName = "Impact";

    // The deformable parts of the main cabs, then of the parts, in array order; built on the first call.
    const std::vector<engine::Ref<engine::DeformablePart>>& GetDeformables();
    bool AreComponentsApplied() const { return componentsApplied; }

    void Update() override;

    static void Describe(engine::TypeBuilder<DeformationController>& t);

private:
    void ApplyComponents();
    void RemoveComponents();
    void Equip(engine::GameObject* part, bool dropOff);

    // Runtime state
    bool componentsApplied = false;
    bool tagAndLayerApplied = false;
    bool deformablesBuilt = false;
    std::vector<engine::Ref<engine::DeformablePart>> deformables;
};

}  // namespace game
