// TrafficManager: the scene service that finds spawn spots for new traffic on the lanes around the player,
// inside the spawn circle of the current vehicle spawn scheme. It takes the road segments in the circle in
// random order, clips each to the circle and lets its tester check a random lane of it; the tester answers
// a physics step or two later. A failed test is tried again on a fresh choice, 0.1 s later, a few times.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/math/RandomGenerator.h"
#include "game/core/services/DurationTimer.h"
#include "game/traffic/spawning/TrafficTester.h"

namespace engine {
class Collider;
}

namespace game {

class TrafficManager : public engine::MonoBehaviour {
public:
    static constexpr int MaxSegmentCount = 30;

    // Relays the tester's spot once the search is over.
    PositionFoundEventhandler OnPositionFound;

    // Carries a TrafficTester.
    engine::Ref<engine::GameObject> trafficTesterPrefab;
    int maxFindPositionCount = 10;
    float findPositionInterval = 0.1f;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Starts a search: false when the segments around the player carry fewer than minRouteCount lanes in
    // all (nothing is tested), else true, whether or not a test could be laid out. The first call of a
    // search sets the number of tries.
    bool FindSpawnPosition(int minRouteCount, bool firstCall);
    bool LookingForSpawnPosition() const { return findPositionCounter > 0; }

    static void Describe(engine::TypeBuilder<TrafficManager>& t);

    // Runtime state
    VehicleSpawnScheme scheme;
    engine::Ref<TrafficTester> trafficTester;

private:
    void HandlePositionFound(engine::Vector3 position, engine::Quaternion rotation, RoadSegment* segment,
                             TrafficRoute* route);
    void HandleFailed();

    std::array<engine::Collider*, 15> colliders{};
    std::array<RoadSegment*, MaxSegmentCount> segments{};
    engine::RandomGenerator random;
    engine::Ref<engine::GameObject> player;
    DurationTimer findPositionTimer{false};
    int findPositionCounter = 0;
};

}  // namespace game
