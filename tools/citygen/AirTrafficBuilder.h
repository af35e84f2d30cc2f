// AirTrafficBuilder: the AI air traffic around the airfield, one root: the traffic manager (its planes
// from the "Vehicles/TrafficAirplane" template, active while the player is near the city's southern
// edge) with its routes: a take-off and a landing on the airliners' runway in the fields south of the
// city wall (its stand with the passengers' terminal at the western end), a circuit over the city and a
// fly-by. Each route's spline carries, per point, the plane's pitch (user value 0's x, degrees) and its
// speed factor (user value 1's z).
#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class CityLooks;

class AirTrafficBuilder {
public:
    // The airliners' runway along the fields south of the city wall, and its stand at the western end.
    static constexpr float RunwayZ = -222.0f;
    static constexpr float RunwayWestX = -200.0f;
    static constexpr float RunwayEastX = 200.0f;
    static constexpr engine::Vector3 Stand{-180.0f, 0.0f, RunwayZ};
    static constexpr engine::Vector3 Terminal{-180.0f, 0.0f, RunwayZ - 28.0f};

    // A route point: where, and the speed factor there (0: the template's speed); `pitch` is added to
    // the slope of the route through the point (negative: nose up).
    struct Point {
        engine::Vector3 position;
        float speed = 0.0f;
        float pitch = 0.0f;
    };

    AirTrafficBuilder(engine::ContentLibrary& library, CityLooks& looks) : library_(library), looks_(looks) {}

    engine::GameObject* Build();

private:
    engine::GameObject* MakeRoute(engine::GameObject* parent, const char* name,
                                  const std::vector<Point>& points, bool closed = false, float roll = 0.0f);

    engine::ContentLibrary& library_;
    CityLooks& looks_;
};

}  // namespace citygen
