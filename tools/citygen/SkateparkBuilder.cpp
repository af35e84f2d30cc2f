#include "tools/citygen/SkateparkBuilder.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/skateboard/RampData.h"
#include "game/vehicles/skateboard/SkateparkGrid.h"
#include "game/vehicles/skateboard/VertRamp.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;

namespace {
// Segments of the quarter pipe's curve.
constexpr int CurveSegments = 10;
constexpr float SlabThickness = 0.08f;
}  // namespace

GameObject* SkateparkBuilder::Ramp(const char* name, GameObject* parent, const std::vector<Vector3>& profile,
                                   float width, const Vector3& position, float yaw) {
    GameObject* o = MakeChild(name, parent);
    o->transform()->SetLocalPosition(position);
    o->transform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
    o->SetStatic(true);
    // profile points are (0, y, z); the surface is extruded from x = -width/2 to +width/2, both faces.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const float h = width / 2;
    for (const Vector3& p : profile) {
        vertices.push_back({-h, p.y, p.z});
        vertices.push_back({h, p.y, p.z});
    }
    for (int i = 0; i + 1 < static_cast<int>(profile.size()); ++i) {
        const int a = 2 * i, b = 2 * i + 1, c = 2 * i + 2, d = 2 * i + 3;
        for (int t : {a, c, b, b, c, d, a, b, c, b, d, c})
            triangles.push_back(t);
    }
    o->AddComponent<engine::MeshCollider>()->SetMesh(vertices, triangles);
    // Drawn: a slab along each piece of the profile.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector3 from = profile[i], to = profile[i + 1];
        const Vector3 along = to - from;
        const float length = along.magnitude();
        if (length <= 0.0f)
            continue;
        const float pitch = -std::atan2(along.y, along.z) * 180.0f / std::numbers::pi_v<float>;
        const engine::Quaternion tilt = engine::Quaternion::Euler(pitch, 0, 0);
        const Vector3 middle = (from + to) * 0.5f + tilt * Vector3(0, -SlabThickness / 2, 0);
        GameObject* slab = looks_.Shape("Slab " + std::to_string(i), o, "Cube", middle,
                                        {width, SlabThickness, length}, Paint::Sidewalk);
        slab->transform()->SetLocalRotation(tilt);
    }
    return o;
}

GameObject* SkateparkBuilder::QuarterPipe(const char* name, GameObject* parent, float width,
                                          const Vector3& position, float yaw) {
    std::vector<Vector3> profile;
    for (int i = 0; i <= CurveSegments; ++i) {
        const float a = static_cast<float>(i) / CurveSegments * std::numbers::pi_v<float> / 2;
        profile.push_back({0, PipeRadius - PipeRadius * std::cos(a), PipeRadius * std::sin(a)});
    }
    const float top = PipeRadius + PipeWall;
    profile.push_back({0, top, PipeRadius});
    profile.push_back({0, top, PipeRadius + PipeDeck});
    profile.push_back({0, 0, PipeRadius + PipeDeck});
    GameObject* pipe = Ramp(name, parent, profile, width, position, yaw);
    pipe->SetTag(game::Tags::VertRamp);
    auto* ramp = pipe->AddComponent<game::VertRamp>();
    ramp->rampData = dynamic_cast<game::RampData*>(library_.LoadAsset(QuarterPipeData));
    return pipe;
}

GameObject* SkateparkBuilder::Build() {
    GameObject* root = GameObject::Create("Skatepark");
    root->transform()->SetPosition(plan_.playerStart.position + Center + Vector3(0, FloorHeight, 0));
    root->AddComponent<game::SkateparkGrid>();
    looks_.Box("Floor", root, {0, -FloorHeight / 2, 0}, {Width, FloorHeight, Depth}, Paint::Sidewalk, 0);
    const float pipeDepth = PipeRadius + PipeDeck;
    // Along the west side, riding west; along the north side east of the west pipe's deck, riding north.
    QuarterPipe("West Pipe", root, Depth, {-Width / 2 + pipeDepth, 0, 0}, 270.0f);
    const float northWidth = Width - pipeDepth - 0.5f;
    QuarterPipe("North Pipe", root, northWidth, {Width / 2 - northWidth / 2, 0, Depth / 2 - pipeDepth}, 0.0f);
    // The kicker on the way in from the east, rising to the west.
    Ramp("Kicker", root, {{0, 0, 0}, {0, KickerHeight, KickerLength}, {0, 0, KickerLength}}, 3.0f,
         {Width / 2 - 2.0f, 0, -Depth / 2 + 1.0f}, 270.0f);
    return root;
}

}  // namespace citygen
