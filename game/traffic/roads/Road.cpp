/*
 * Walks the segment chain once forward and once backward, giving each segment the road length that
 * lies before and after it.
 */
#include "game/traffic/roads/Road.h"

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

void Road::Describe(engine::TypeBuilder<Road>& t) {
    // Runs after the segments (-120), whose Length is summed here, and before the roads container
    // (-100).
    t.ExecutionOrder(-110);
    engine::Field(t, "firstRoadSegment", &Road::firstRoadSegment);
    engine::Field(t, "lastRoadSegment", &Road::lastRoadSegment);
    engine::Field(t, "routes", &Road::routes);
}

void Road::Awake() {
    int count = 0;
    // Segments of 10, 20 and 5 m get PreviousLength 0, 10 and 30, and the road's Length becomes
    // 35.
    for (RoadSegment* s = firstRoadSegment.get(); s; s = s->nextSegment.get()) {
        s->PreviousLength = Length;
        Length += s->Length;
        // The limit also ends the walk on a looped chain.
        if (++count > MaxSegments) {
            engine::Debug::LogError("Limit 300 segments per road exceeded.");
            return;
        }
    }
    float after = 0.0f;
    count = 0;
    for (RoadSegment* s = lastRoadSegment.get(); s; s = s->previousSegment.get()) {
        s->NextLength = after;
        after += s->Length;
        if (++count > MaxSegments) {
            engine::Debug::LogError("Limit 300 segments per road exceeded.");
            return;
        }
    }
}

}  // namespace game
