/*
 * Turns the plan's street lines into a grid of roads that traffic can follow. Every span between
 * two neighbouring junctions becomes a two-lane road. Every permitted way through a junction
 * becomes a short one-lane road of its own. The street pass records in a map which lanes arrive at
 * and leave each junction, and the junction pass reads that map, so the streets must be finished
 * first. A lane that is absent at the rim of the grid is what rules out the turns leading off it.
 * Each junction then settles who gives way and links its lanes through connectors.
 */
#include "tools/citygen/RoadNetworkBuilder.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/services/Layers.h"
#include "game/core/services/Tags.h"
#include "game/traffic/roads/Crossroads.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/RouteConnector.h"
#include "game/traffic/roads/TrafficRoute.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::TrafficRoute;
using game::TrafficRoutePolarity;

// Headings: east, north, west, south.
enum Heading { East = 0, North = 1, West = 2, South = 3 };
// Indexed by Heading, as are the names below, so all three must keep one order. It runs
// counterclockwise seen from above, which is what lets the turn functions work by adding to the
// number.
const std::array<Vector3, 4> kDirection = {Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0),
                                           Vector3(0, 0, -1)};
const std::array<const char*, 4> kName = {"East", "North", "West", "South"};

// For a horizontal direction: north (0, 0, 1) gives (1, 0, 0), which is east. The length is kept,
// so a unit vector stays one.
Vector3 RightOf(const Vector3& d) {
    return Vector3(d.z, 0, -d.x);
}
// Adding 3 is one step back without going below zero: East (0) gives 3, South, where subtracting 1
// would give a negative remainder.
Heading TurnRight(Heading h) {
    return static_cast<Heading>((h + 3) % 4);
}
Heading TurnLeft(Heading h) {
    return static_cast<Heading>((h + 1) % 4);
}

// Segment colliders lie under the ground slab: the traffic code finds segments by overlap queries on their
// layer, and nothing that drives, walks or shoots on the road meets them.
constexpr float SegmentColliderDepth = 2.0f;

// A road through the points, its segments children of the road object; the segments face their ends and
// carry a trigger box as wide as the road.
game::Road* MakeRoad(const std::string& name, GameObject* parent, const std::vector<Vector3>& points,
                     float maxSpeed, float width) {
    // Needs at least two points, since the ends of the segment list are read without a check.
    // Three points make two segments.
    GameObject* object = MakeChild(name, parent);
    auto* road = object->AddComponent<game::Road>();
    std::vector<game::RoadSegment*> segments;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        GameObject* s = MakeChild("Segment " + std::to_string(i), object);
        s->SetTag(game::Tags::RoadSegment);
        s->SetLayer(game::Layers::TrafficNode);
        s->transform()->SetPosition(points[i]);
        // Turns the segment's z axis towards the next point, so the box and the end point below
        // can be measured along z from the segment's origin.
        s->transform()->LookAt(points[i + 1]);
        const float length = Vector3::Distance(points[i], points[i + 1]);
        auto* box = s->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // The segment's origin is its start, so the centre lies half a length ahead. With a height
        // of 1 the box spans 1.5 to 2.5 m below the road.
        box->SetCenter(Vector3(0, -SegmentColliderDepth, length / 2));
        box->SetSize(Vector3(width, 1, length));
        auto* segment = s->AddComponent<game::RoadSegment>();
        segment->road = road;
        segment->maxSpeed = maxSpeed;
        segments.push_back(segment);
    }
    // Linking takes a second pass because a segment's successor doesn't exist yet while the
    // segment is being made. The first segment gets no previous one and the last no next one.
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i > 0)
            segments[i]->previousSegment = segments[i - 1];
        if (i + 1 < segments.size())
            segments[i]->nextSegment = segments[i + 1];
    }
    // The last segment has no successor to show where it ends, so its end is stored as a local
    // point: its own length straight ahead.
    segments.back()->endPoint = Vector3(0, 0, Vector3::Distance(points[points.size() - 2], points.back()));
    road->firstRoadSegment = segments.front();
    road->lastRoadSegment = segments.back();
    return road;
}

// Ties both ways: the lane knows its road and the road lists the lane. The offset is measured to
// the right of the road's own direction, whichever way the lane's cars go.
TrafficRoute* AddLane(game::Road* road, const std::string& name, TrafficRoutePolarity polarity,
                      float offset) {
    auto* lane = MakeChild(name, road->gameObject())->AddComponent<TrafficRoute>();
    lane->road = road;
    lane->polarity = polarity;
    lane->offset = offset;
    road->routes.emplace_back(lane);
    return lane;
}

// One way through a junction and its path on the ground.
struct Passage {
    Heading from;  // the heading of the cars coming in
    Heading to;    // the heading they leave with
    TrafficRoute* lane = nullptr;
    std::vector<Vector3> path;
};

// Two segments cross when each one's ends lie on opposite sides of the other. For (0,0)-(2,2)
// against (0,2)-(2,0) the values are -4, 4, 4 and -4, so they do. The small margin means that
// touching or sharing an end point doesn't count as crossing.
bool SegmentsCross(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    const auto cross = [](const Vector3& o, const Vector3& p, const Vector3& q) {
        return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x);
    };
    const float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    const float eps = 1e-4f;
    return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) &&
           ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Gives the same answer whichever passage comes first. The two quick checks on the headings come
// before the paths are compared piece by piece; a straight passage has one piece and a turn three.
bool PathsConflict(const Passage& a, const Passage& b) {
    if (a.from == b.from)
        return false;  // one queue
    if (a.to == b.to)
        return true;  // they merge
    for (size_t i = 0; i + 1 < a.path.size(); ++i)
        for (size_t j = 0; j + 1 < b.path.size(); ++j)
            if (SegmentsCross(a.path[i], a.path[i + 1], b.path[j], b.path[j + 1]))
                return true;
    return false;
}

// Whether `a` gives way to `b` (exactly one of a conflicting pair does).
bool GivesWay(const Passage& a, const Passage& b) {
    // The rules apply in order: east-west traffic yields to north-south, then a left turn yields
    // to anything else. Going straight east yields to going straight north, and a left turn from
    // the north heading yields to a car going straight south.
    const auto major = [](Heading h) { return h == North || h == South; };
    if (major(a.from) != major(b.from))
        return !major(a.from);
    const bool aLeft = a.to == TurnLeft(a.from), bLeft = b.to == TurnLeft(b.from);
    if (aLeft != bLeft)
        return aLeft;
    // Passages with the same incoming heading never conflict, so the two numbers differ here and
    // exactly one side yields. With two left turns, East (0) gives way to West (2).
    return a.from < b.from;
}

// Either pointer stays null at the rim of the grid, where no street lies on that side; the
// junction pass tests for this.
struct StreetLanes {
    // The lane arriving at a junction and the lane leaving it, by the heading of their cars.
    TrafficRoute* arriving = nullptr;
    TrafficRoute* leaving = nullptr;
};

}  // namespace

GameObject* RoadNetworkBuilder::Build() {
    GameObject* root = GameObject::Create("Roads");
    root->AddComponent<game::RoadsContainer>();
    GameObject* streets = MakeChild("Streets", root);
    GameObject* junctions = MakeChild("Junctions", root);

    const auto& lines = plan_.streets;
    const int n = static_cast<int>(lines.size());
    const float edge = CityPlan::JunctionHalfSize;
    const float offset = CityPlan::LaneOffset;
    // lanes[{column, row}][heading]: the street lanes at that junction, arriving with and leaving along it.
    std::map<std::pair<int, int>, std::array<StreetLanes, 4>> lanes;

    // Streets: roads along x (east-west) on each row, then along z on each column, one per span.
    for (int row = 0; row < n; ++row) {
        // Lines number n but spans n - 1, so the loop stops one short.
        for (int column = 0; column + 1 < n; ++column) {
            const float z = lines[static_cast<size_t>(row)];
            // Both ends are drawn back by the junction's half size, leaving its square to the
            // passages. Lines at 0 and 100 with a half size of 10 give a road from 10 to 90, with
            // its middle point at 50.
            const float x0 = lines[static_cast<size_t>(column)] + edge,
                        x1 = lines[static_cast<size_t>(column) + 1] - edge;
            const float xm = (x0 + x1) / 2;
            auto* road = MakeRoad("Street EW " + std::to_string(row) + "-" + std::to_string(column), streets,
                                  {Vector3(x0, 0, z), Vector3(xm, 0, z), Vector3(x1, 0, z)},
                                  CityPlan::StreetSpeedLimit, 2 * CityPlan::CarriagewayHalfWidth);
            TrafficRoute* eastbound = AddLane(road, "Lane East", TrafficRoutePolarity::Positive, offset);
            // Westbound cars drive against the road's direction, so their right side is the road's
            // left and the offset is negative.
            TrafficRoute* westbound = AddLane(road, "Lane West", TrafficRoutePolarity::Opposite, -offset);
            // One lane is entered twice: it leaves the junction where it begins and arrives at the
            // one where it ends. The westbound lane has the two swapped.
            lanes[{column, row}][East].leaving = eastbound;
            lanes[{column + 1, row}][East].arriving = eastbound;
            lanes[{column + 1, row}][West].leaving = westbound;
            lanes[{column, row}][West].arriving = westbound;
        }
    }
    for (int column = 0; column < n; ++column) {
        for (int row = 0; row + 1 < n; ++row) {
            const float x = lines[static_cast<size_t>(column)];
            const float z0 = lines[static_cast<size_t>(row)] + edge,
                        z1 = lines[static_cast<size_t>(row) + 1] - edge;
            const float zm = (z0 + z1) / 2;
            auto* road = MakeRoad("Street NS " + std::to_string(column) + "-" + std::to_string(row), streets,
                                  {Vector3(x, 0, z0), Vector3(x, 0, zm), Vector3(x, 0, z1)},
                                  CityPlan::StreetSpeedLimit, 2 * CityPlan::CarriagewayHalfWidth);
            TrafficRoute* northbound = AddLane(road, "Lane North", TrafficRoutePolarity::Positive, offset);
            TrafficRoute* southbound = AddLane(road, "Lane South", TrafficRoutePolarity::Opposite, -offset);
            lanes[{column, row}][North].leaving = northbound;
            lanes[{column, row + 1}][North].arriving = northbound;
            lanes[{column, row + 1}][South].leaving = southbound;
            lanes[{column, row}][South].arriving = southbound;
        }
    }

    // Junctions: a passage from every arriving lane to every leaving lane but the way back.
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const Vector3 center(lines[static_cast<size_t>(column)], 0, lines[static_cast<size_t>(row)]);
            GameObject* junction =
                MakeChild("Junction " + std::to_string(column) + "-" + std::to_string(row), junctions);
            junction->transform()->SetPosition(center);
            junction->AddComponent<game::Crossroads>();
            // Indexing creates an empty entry for a junction without streets, so the lookup can't
            // fail and such a junction simply gets no passages.
            auto& here = lanes[{column, row}];

            std::vector<Passage> passages;
            for (int f = 0; f < 4; ++f) {
                const auto from = static_cast<Heading>(f);
                if (!here[from].arriving)
                    continue;
                const Vector3 d = kDirection[from];
                // Cars come in from the side opposite to their heading and keep to the right. With
                // the centre at 0, a half size of 10 and an offset of 2, an eastbound car enters
                // at x = -10, z = -2.
                const Vector3 entry = center - d * edge + RightOf(d) * offset;
                // An inner junction gets 4 x 3 = 12 passages, one on a side of the grid 6 and a
                // corner 2, since ways without a leaving lane are skipped.
                for (Heading to : {from, TurnRight(from), TurnLeft(from)}) {
                    if (!here[to].leaving)
                        continue;
                    const Vector3 e = kDirection[to];
                    const Vector3 exit = center + e * edge + RightOf(e) * offset;
                    Passage p{from, to, nullptr, {}};
                    if (to == from) {
                        p.path = {entry, exit};
                    } else {
                        // A quarter circle tangent to both headings.
                        const float radius = to == TurnRight(from) ? edge - offset : edge + offset;
                        // The pivot lies beside the entry, on the side of the turn. From x = -10,
                        // z = -2 heading east, a left turn has radius 12 and pivot (-10, 10),
                        // which is 12 from the exit at (2, 10). A right turn has radius 8 and
                        // pivot (-10, -10).
                        const Vector3 pivot = entry + RightOf(d) * (to == TurnRight(from) ? radius : -radius);
                        const Vector3 u = (entry - pivot) / radius, v = (exit - pivot) / radius;
                        const int pieces = 3;
                        // Runs to pieces inclusive, giving four points at 0, 30, 60 and 90
                        // degrees. The first and last fall on the entry and the exit, so the path
                        // meets the street lanes.
                        for (int k = 0; k <= pieces; ++k) {
                            const float a = engine::Mathf::PI / 2 * static_cast<float>(k) / pieces;
                            p.path.push_back(pivot + (u * std::cos(a) + v * std::sin(a)) * radius);
                        }
                    }
                    auto* road = MakeRoad(std::string(kName[from]) + "-" + kName[to], junction, p.path,
                                          to == from ? CityPlan::StreetSpeedLimit : CityPlan::TurnSpeedLimit,
                                          2 * offset);
                    // The path already follows the lane's own line, so the offset is zero.
                    p.lane = AddLane(road, "Lane", TrafficRoutePolarity::Positive, 0.0f);
                    p.lane->sharpCurved = to != from;
                    passages.push_back(std::move(p));
                }
            }
            // Runs once all passages exist, as each is compared with all the others. Both orders
            // of a pair are visited, but GivesWay holds in just one of them, so two lanes never
            // wait for each other.
            for (Passage& a : passages)
                for (const Passage& b : passages)
                    if (&a != &b && PathsConflict(a, b) && GivesWay(a, b))
                        a.lane->mustBeEmptyRoutes.emplace_back(b.lane);

            // Connectors: each arriving lane splits into its passages; the passages to a leaving lane merge.
            for (int h = 0; h < 4; ++h) {
                const auto heading = static_cast<Heading>(h);
                if (TrafficRoute* arriving = here[heading].arriving) {
                    // A split sets the begin connector of its passages and a merge further down
                    // sets their end connector. Every passage has both an arriving and a leaving
                    // lane, so none is left with a loose end.
                    auto* split = MakeChild(std::string("From ") + kName[heading], junction)
                                      ->AddComponent<game::RouteConnector>();
                    split->motherRoute = arriving;
                    arriving->endConnector = split;
                    for (const Passage& p : passages) {
                        if (p.from != heading)
                            continue;
                        split->childRoutes.emplace_back(p.lane);
                        p.lane->beginConnector = split;
                    }
                }
                if (TrafficRoute* leaving = here[heading].leaving) {
                    auto* merge = MakeChild(std::string("To ") + kName[heading], junction)
                                      ->AddComponent<game::RouteConnector>();
                    merge->motherRoute = leaving;
                    // This fills the start of a street lane. Its end connector is set by the split
                    // at the junction where it arrives, so a street is fully linked only after
                    // both its junctions are done.
                    leaving->beginConnector = merge;
                    for (const Passage& p : passages) {
                        if (p.to != heading)
                            continue;
                        merge->childRoutes.emplace_back(p.lane);
                        p.lane->endConnector = merge;
                    }
                }
            }
        }
    }
    return root;
}

}  // namespace citygen
