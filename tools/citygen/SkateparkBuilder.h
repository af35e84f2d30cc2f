// SkateparkBuilder: the skatepark on the park's lawn north-west of the player's start: a concrete floor
// with a quarter pipe along its west side and another along its north side (vert ramps: a curved
// transition up to a short vertical wall under the coping, a deck behind), and a kicker on its way in from
// the east. The ramps' riding surfaces are mesh colliders marked with VertRamp and the quarter pipe's shape.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "tools/citygen/CityLooks.h"
#include "tools/citygen/CityPlan.h"

namespace engine {
class ContentLibrary;
class GameObject;
}  // namespace engine

namespace citygen {

class SkateparkBuilder {
public:
    // The floor's middle relative to the player's start, and its size (x, z).
    static constexpr engine::Vector3 Center{-19.5f, 0, 7};
    static constexpr float Width = 13.0f;
    static constexpr float Depth = 10.0f;
    static constexpr float FloorHeight = 0.02f;
    // The quarter pipe: the transition's radius, the vertical wall above it and the deck behind.
    static constexpr float PipeRadius = 2.2f;
    static constexpr float PipeWall = 0.3f;
    static constexpr float PipeDeck = 1.2f;
    // The kicker: its length along the way up and its height at the lip.
    static constexpr float KickerLength = 2.4f;
    static constexpr float KickerHeight = 0.5f;
    static constexpr const char* QuarterPipeData = "Skatepark/QuarterPipe";

    SkateparkBuilder(const CityPlan& plan, engine::ContentLibrary& library, CityLooks& looks)
        : plan_(plan), library_(library), looks_(looks) {}

    engine::GameObject* Build();

private:
    // A ramp along a profile of (z, y) points from its front edge on the floor, extruded across `width`:
    // a static mesh collider (both faces) and drawn slabs along it. Its frame rides toward +z.
    engine::GameObject* Ramp(const char* name, engine::GameObject* parent,
                             const std::vector<engine::Vector3>& profile, float width,
                             const engine::Vector3& position, float yaw);
    engine::GameObject* QuarterPipe(const char* name, engine::GameObject* parent, float width,
                                    const engine::Vector3& position, float yaw);

    const CityPlan& plan_;
    engine::ContentLibrary& library_;
    CityLooks& looks_;
};

}  // namespace citygen
