// TrafficTester: tests a piece of a lane for a free spawn spot. It lays a chain of trigger boxes along the
// piece, standing at its downstream end and facing upstream (box 0 is the most downstream), waits until
// the physics has reported what entered them, and reports the most upstream box that is free and has no
// moving vehicle just upstream of it, with the lane's driving direction; or that none was free.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/services/Event.h"
#include "game/core/settings/VehicleSpawnScheme.h"

namespace game {

class RoadSegment;
class TrafficRoute;
class TrafficTesterNode;

// A free spot: position, rotation, and the segment and lane it lies on.
using PositionFoundEventhandler = Event<engine::Vector3, engine::Quaternion, RoadSegment*, TrafficRoute*>;

class TrafficTester : public engine::MonoBehaviour {
public:
    PositionFoundEventhandler OnPositionFound;
    Event<> OnFailed;

    // Where the tester waits between tests.
    engine::Vector3 awayPosition = engine::Vector3(999, 999, 999);
    // Half the size of one box: x across, y up, z along the lane.
    engine::Vector3 halfSize = engine::Vector3(3, 2, 6);

    // Takes the spawn scheme, goes away and makes enough boxes to span the spawn circle's radius.
    void Awake() override;
    void FixedUpdate() override;

    // Lays the boxes along the lane piece between the two points (on the segment's axis); true when a test
    // is under way. Boxes nearer the player than the scheme's minimum distance count as blocked.
    bool Prepare(RoadSegment* roadSegment, TrafficRoute* route, const engine::Vector3& beginPosition,
                 const engine::Vector3& endPosition, const engine::Vector3& playerPosition);
    // Back to the waiting place with every box off.
    void GoAway();

    static void Describe(engine::TypeBuilder<TrafficTester>& t);

    // Runtime state
    VehicleSpawnScheme scheme;
    std::vector<engine::Ref<TrafficTesterNode>> nodes;

private:
    void Finish();

    float prepareTime = -1.0f;
    int preparedNodeCount = 0;
    engine::Ref<RoadSegment> preparedSegment;
    engine::Ref<TrafficRoute> preparedRoute;
};

}  // namespace game
