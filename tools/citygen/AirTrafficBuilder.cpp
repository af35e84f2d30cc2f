#include "tools/citygen/AirTrafficBuilder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/ContentLibrary.h"
#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"
#include "game/ai/spawners/SpawnPoint.h"
#include "game/core/services/Layers.h"
#include "game/vehicles/airtraffic/AirTrafficManager.h"
#include "game/vehicles/airtraffic/BoundsValidator.h"
#include "game/vehicles/airtraffic/LandingAirTraffic.h"
#include "game/vehicles/airtraffic/LoopAirTraffic.h"
#include "game/vehicles/airtraffic/TakeOffAirTraffic.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;

namespace {

// The route's slope through a point, from its neighbours, as a pitch (nose up negative).
float SlopePitch(const std::vector<AirTrafficBuilder::Point>& points, std::size_t i, bool closed) {
    const std::size_t n = points.size();
    const std::size_t before = i > 0 ? i - 1 : (closed ? n - 1 : i);
    const std::size_t after = i + 1 < n ? i + 1 : (closed ? 0 : i);
    const Vector3 d = points[after].position - points[before].position;
    const float run = Vector3(d.x, 0, d.z).magnitude();
    return run > 0.0f ? -std::atan2(d.y, run) * engine::Mathf::Rad2Deg : 0.0f;
}

}  // namespace

GameObject* AirTrafficBuilder::MakeRoute(GameObject* parent, const char* name,
                                         const std::vector<Point>& points, bool closed, float roll) {
    GameObject* route = MakeChild(name, parent);
    auto* spline = MakeChild("Spline", route)->AddComponent<engine::Spline>();
    std::vector<engine::SplineControlPoint> controls;
    for (std::size_t i = 0; i < points.size(); ++i) {
        engine::SplineControlPoint c;
        c.position = points[i].position;
        c.roll = roll;
        c.userValues = {Vector4(SlopePitch(points, i, closed) + points[i].pitch, 0, 0, 0),
                        Vector4(0, 0, points[i].speed, 0)};
        controls.push_back(c);
    }
    spline->closed = closed;
    spline->SetControlPoints(std::move(controls));
    return route;
}

GameObject* AirTrafficBuilder::Build() {
    GameObject* root = MakeChild("Air Traffic", nullptr);
    auto* manager = root->AddComponent<game::AirTrafficManager>();
    if (GameObject* plane = library_.LoadTemplate("Vehicles/TrafficAirplane"))
        manager->prefabs.emplace_back(plane);
    // Near the city's southern edge: the ring street's blocks, the airfield and the fields beyond.
    manager->activationBounds = engine::Bounds(Vector3(0, 150, -215), Vector3(800, 400, 210));

    // The airliners' runway and stand in the fields, the terminal beside the stand.
    GameObject* field = MakeChild("Airliners' Runway", root);
    const float length = RunwayEastX - RunwayWestX;
    looks_.Shape("Strip", field, "Cube", Vector3(0, 0.02f, RunwayZ), Vector3(length, 0.02f, 16.0f),
                 Paint::Asphalt);
    for (float x = RunwayWestX + 30.0f; x < RunwayEastX - 10.0f; x += 25.0f)
        looks_.Shape("Mark", field, "Cube", Vector3(x, 0.04f, RunwayZ), Vector3(10.0f, 0.02f, 0.5f),
                     Paint::Sidewalk);
    looks_.Box("Terminal", field, Terminal + Vector3(0, 4, -8), Vector3(30, 8, 12), Paint::Building3, 0);

    // Take-off: boarding at the stand, the roll east along the runway, off at a third of it, climbing out
    // east past the fields.
    const float z = RunwayZ;
    GameObject* takeOff = MakeRoute(root, "Take-off",
                                    {{Stand, 0.05f},
                                     {{-130, 0, z}, 0.4f},
                                     {{-70, 0.2f, z}, 0.75f, -4.0f},
                                     {{-20, 6, z}, 1.0f, -6.0f},
                                     {{60, 24, z}, 1.0f},
                                     {{250, 60, z}, 1.0f},
                                     {{600, 110, z}, 1.0f},
                                     {{1000, 150, z}, 1.0f}});
    takeOff->AddComponent<game::TakeOffAirTraffic>();
    auto* standClear = MakeChild("Stand Clear", takeOff)->AddComponent<game::BoundsValidator>();
    standClear->transform()->SetPosition(Stand);
    standClear->bounds = engine::Bounds(Vector3(25, 3, 0), Vector3(70, 6, 18));
    for (float dx : {-8.0f, 0.0f, 8.0f}) {
        GameObject* gate = MakeChild("Gate", takeOff);
        gate->transform()->SetPosition(Terminal + Vector3(dx, 0, 1.0f));
        gate->AddComponent<game::SpawnPoint>();
    }

    // Landing: from the west over the fields, down onto the runway and a roll to a stop at its east end,
    // where the passengers get off.
    GameObject* landing = MakeRoute(root, "Landing",
                                    {{{-1000, 160, z}, 1.0f},
                                     {{-550, 90, z}, 1.0f},
                                     {{-250, 30, z}, 0.9f},
                                     {{-130, 4, z}, 0.7f, 3.0f},
                                     {{-90, 0.2f, z}, 0.55f, -2.0f},
                                     {{0, 0, z}, 0.35f},
                                     {{110, 0, z}, 0.15f},
                                     {{160, 0, z}, 0.05f}});
    landing->AddComponent<game::LandingAirTraffic>();
    auto* runwayClear = MakeChild("Runway Clear", landing)->AddComponent<game::BoundsValidator>();
    runwayClear->transform()->SetPosition(Vector3(0, 0, z));
    runwayClear->bounds = engine::Bounds(Vector3(0, 3, 0), Vector3(length, 6, 18));

    // A circuit over the city, banked, for a minute.
    std::vector<Point> circle;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * engine::Mathf::PI / 4.0f;
        circle.push_back({{320.0f * std::sin(a), 170.0f, -60.0f + 320.0f * std::cos(a)}, 1.0f});
    }
    GameObject* circuit = MakeRoute(root, "Circuit", circle, true, -20.0f);
    circuit->AddComponent<game::LoopAirTraffic>()->duration = 60.0f;

    // A fly-by high across the city, when nothing else is ready.
    GameObject* flyby = MakeRoute(
        root, "Fly-by", {{{1000, 200, -700}, 1.0f}, {{0, 180, -50}, 1.0f}, {{-1000, 200, 600}, 1.0f}});
    flyby->AddComponent<game::FlybyAirTraffic>();
    return root;
}

}  // namespace citygen
