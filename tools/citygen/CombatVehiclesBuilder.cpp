/*
 * Puts copies of four vehicle templates into the scene, each at a fixed offset from the player's
 * start and turned about the vertical axis. Build passes its list of roots to Place, which adds
 * the copy to it and notes the copy with its template name for Instances.
 */
#include "tools/citygen/CombatVehiclesBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

std::vector<GameObject*> CombatVehiclesBuilder::Build() {
    std::vector<GameObject*> roots;
    Place(roots, "Vehicles/Tank", TankFromStart, TankYaw);
    Place(roots, "Vehicles/Mech", MechFromStart, MechYaw);
    Place(roots, "Vehicles/RollerMech", RollerMechFromStart, MechYaw);
    Place(roots, "Vehicles/Sedan", TargetCarFromStart, TargetCarYaw);
    return roots;
}

void CombatVehiclesBuilder::Place(std::vector<GameObject*>& roots, const std::string& templateName,
                                  const Vector3& fromStart, float yaw) {
    const GameObject* original = library_.LoadTemplate(templateName);
    // With no template nothing is added to either list, so Build may return fewer than four roots.
    if (!original)
        return;
    GameObject* copy = engine::Instantiate(original);
    // "Vehicles/Tank" gives "Tank"; without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    const std::string name = templateName.substr(templateName.find('/') + 1);
    copy->SetName(name == "Sedan" ? "Parked Sedan" : name);
    roots.push_back(copy);
    copy->transform()->SetPosition(plan_.playerStart.position + fromStart);
    copy->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    instances_.emplace_back(copy, templateName);
}

}  // namespace citygen
