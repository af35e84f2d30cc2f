#include "tools/citygen/StreetVehiclesBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

void StreetVehiclesBuilder::Place(const char* templateName, const std::string& name, const Vector3& offset,
                                  float yaw) {
    const GameObject* original = library_.LoadTemplate(templateName);
    if (!original)
        return;
    GameObject* copy = engine::Instantiate(original);
    roots_.push_back(copy);
    copy->SetName(name);
    copy->transform()->SetPosition(plan_.playerStart.position + offset);
    copy->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    instances_.emplace_back(copy, templateName);
}

std::vector<GameObject*> StreetVehiclesBuilder::Build() {
    // Facing west, into the park's open middle: a ride along the lawn meets no tree for 45 m.
    Place(Bicycle, "Bicycle 0", FirstBicycle, 270);
    Place(Bicycle, "Bicycle 1", FirstBicycle + Vector3(0, 0, 1.2f), 270);
    Place(Gyroboard, "Gyroboard 0", FirstBicycle + Vector3(-0.1f, 0, -2.7f), 270);
    Place(Gyroboard, "Gyroboard 1", FirstBicycle + Vector3(-0.1f, 0, -3.9f), 270);
    // Facing west toward the skatepark, nearer the sidewalk.
    Place(Skateboard, "Skateboard 0", FirstSkateboard, 270);
    Place(Skateboard, "Skateboard 1", FirstSkateboard + Vector3(0, 0, 1.0f), 270);
    // At the curb either side of the start, ahead of the parked car, facing north: the rider gets on from the
    // sidewalk, on the bike's left.
    Place(Motorbike, "Motorbike 0", FirstMotorbike, 0);
    Place(Motorbike, "Motorbike 1", FirstMotorbike + Vector3(0, 0, -6.5f), 0);
    return roots_;
}

}  // namespace citygen
