// RoadsContainer: the scene service holding every road of the network (the roads among its active
// descendants when it is created), and the lane spot search for the fire-truck job's burning car.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

class Road;
class RoadSegment;
class TrafficRoute;

class RoadsContainer : public engine::MonoBehaviour {
public:
    // How many random roads the spot search tries.
    static constexpr int CarInFireAttempts = 16;

    std::vector<engine::Ref<Road>> roads;

    void Awake() override;

    // A spot on a random lane whose segment's midpoint lies farther than minDistance from the player;
    // false (and empty results) when 16 random roads gave none.
    bool GetCarInFirePosition(const engine::Vector3& playerPosition, float minDistance, RoadSegment*& segment,
                              TrafficRoute*& route, engine::Vector3& position,
                              engine::Quaternion& rotation) const;

    static void Describe(engine::TypeBuilder<RoadsContainer>& t);
};

}  // namespace game
