// VehiclesManager: the scene service that knows every AI car's road seeker and finds the car ahead of one:
// the nearest on its lane, or just past the junction on the lane it takes next.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class RoadSeeker;

class VehiclesManager : public engine::MonoBehaviour {
public:
    void Register(RoadSeeker* seeker);
    void Unregister(RoadSeeker* seeker);

    // The car ahead within maxDistance: on the same lane the one with the smallest lead (a car level with
    // this one counts as ahead), else, when the rest of the road is within reach, the car nearest the
    // begin of the next lane within what is left of maxDistance; nothing otherwise.
    RoadSeeker* GetNext(RoadSeeker* seeker, float maxDistance) const;

    static void Describe(engine::TypeBuilder<VehiclesManager>& t);

    // Runtime state: in the order they registered.
    std::vector<engine::Ref<RoadSeeker>> seekers;
};

}  // namespace game
