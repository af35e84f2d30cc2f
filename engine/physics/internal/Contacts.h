// The touching pairs of one world, diffed once per physics step after the simulation, and the enter, stay
// and exit callbacks made from the diff. Pairs are keyed by the registration serials of their two
// colliders; all manifolds of a pair merge into one. Pairs of sleeping bodies keep their manifolds, so
// they stay. A collider that is disabled or destroyed leaves its pairs without an exit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class btPersistentManifold;

namespace engine {
class Collider;
class MonoBehaviour;
}  // namespace engine

namespace engine::physics_internal {

class World;
struct ColliderRec;

class ContactTracker {
public:
    // Reads the world's manifolds after a step and lines up this step's callbacks.
    void Collect(World& world);
    // Runs the lined-up callbacks; either side may be destroyed or disabled by any of them.
    void Dispatch(World& world);

private:
    struct Point {
        Vector3 point;
        Vector3 normal;  // towards side a
        float separation;
    };
    struct Pair {
        uint64_t a = 0, b = 0;  // serials, a < b
        bool trigger = false;
        uint32_t order = 0;  // its manifold's place in this step's list, so that sorting keeps that order
        ColliderRec* recA = nullptr;
        ColliderRec* recB = nullptr;
        size_t firstPoint = 0, pointCount = 0;
        Vector3 impulse;  // on side a
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool trigger;
        uint64_t serialA, serialB;
        Ref<Collider> a, b;
        size_t firstPoint, pointCount;
        Vector3 impulse;
        Vector3 velocityA, velocityB;
    };

    void AddManifold(const btPersistentManifold& manifold, unsigned long long epoch);
    void MergeCurrent();
    void MakeEvent(World& world, Kind kind, const Pair& pair);
    bool Valid(World& world, const Event& event) const;
    void DispatchSide(World& world, const Event& event, bool sideA, const std::vector<Point>& points);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Point> points_;
    std::vector<Point> eventPoints_;
    std::vector<Event> events_;
    std::vector<Ref<MonoBehaviour>> receivers_;
};

}  // namespace engine::physics_internal
