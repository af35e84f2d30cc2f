/*
 * Lays two closed loops over the street grid and puts a copied gunship on each. Build picks the
 * four streets that bound a loop, and MakeCircuit turns them into a circuit object, a spline below
 * it and a gunship bound to both. Along the way it fills three lists for the caller: the scene
 * roots, the copies with their template names, and the components changed on the copies.
 */
#include "tools/citygen/HelicopterCircuitsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentLibrary.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "game/vehicles/aircraft/SplineCircuit.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

std::vector<GameObject*> HelicopterCircuitsBuilder::Build() {
    const std::vector<float>& s = plan_.streets;
    // Index 6 is the highest read below, so a plan with fewer than seven streets gets no circuits.
    if (s.size() < 7)
        return {};
    MakeCircuit("North-West", s[0], s[2], s[4], s[6]);
    MakeCircuit("North-East", s[4], s[6], s[4], s[6]);
    return roots_;
}

void HelicopterCircuitsBuilder::MakeCircuit(const std::string& name, float minX, float maxX, float minZ,
                                            float maxZ) {
    const Vector3 middle((minX + maxX) / 2, Height, (minZ + maxZ) / 2);
    GameObject* circuitRoot = MakeChild("Helicopter Circuit " + name, nullptr);
    circuitRoot->transform()->SetPosition(middle);
    auto* circuit = circuitRoot->AddComponent<game::SplineCircuit>();
    roots_.push_back(circuitRoot);

    // Anticlockwise seen from above, from the south-western corner: each corner is turned between a point
    // before it and one after it, and each street's middle keeps the leg straight.
    GameObject* routeObject = MakeChild("Route", circuitRoot);
    routeObject->SetActive(false);
    const Vector3 corners[] = {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}};
    std::vector<engine::SplineControlPoint> points;
    for (int i = 0; i < 4; ++i) {
        const Vector3& corner = corners[i];
        const Vector3& next = corners[(i + 1) % 4];
        const Vector3& previous = corners[(i + 3) % 4];
        // These are the directions of arrival and departure. At the first corner, the
        // south-western, the route arrives heading south and leaves heading east, so the turn runs
        // from 12 m north of the corner to 12 m east of it.
        const Vector3 in = (corner - previous).normalized();
        const Vector3 out = (next - corner).normalized();
        // The points are relative to the root, which already stands at Height, so their own height
        // stays zero; adding it here would count it twice.
        const Vector3 local = corner - Vector3(middle.x, 0, middle.z);
        points.push_back({local - in * CornerTurn, 0, {}});
        points.push_back({local + out * CornerTurn, 0, {}});
        points.push_back({local + (next - corner) * 0.5f, 0, {}});
    }
    auto* route = routeObject->AddComponent<engine::Spline>();
    route->closed = true;
    route->SetControlPoints(std::move(points));
    circuit->spline = routeObject;

    if (const GameObject* original = library_.LoadTemplate(Gunship)) {
        GameObject* gunship = engine::Instantiate(original);
        gunship->SetName("Gunship " + name);
        gunship->transform()->SetPositionAndRotation(route->SampleAtDistance(0).position,
                                                     route->SampleAtDistance(0).rotation);
        gunship->SetActive(false);
        if (auto* follower = gunship->GetComponent<engine::SplineFollower>()) {
            follower->spline = route;
            overridden_.emplace_back(gunship, follower);
        }
        circuit->vehicle = gunship;
        roots_.push_back(gunship);
        instances_.emplace_back(gunship, Gunship);
    }
}

}  // namespace citygen
