// RouteConnector: joins one mother lane with several child lanes at a lane's end. From the mother a car may
// go on into any child; from a child it goes on into the mother.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class TrafficRoute;

class RouteConnector : public engine::MonoBehaviour {
public:
    engine::Ref<TrafficRoute> motherRoute;
    std::vector<engine::Ref<TrafficRoute>> childRoutes;

    static void Describe(engine::TypeBuilder<RouteConnector>& t);
};

}  // namespace game
