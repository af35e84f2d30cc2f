/*
 * Binds the connector's lane links to data; TrafficRoute reads them to find where a lane leads.
 */
#include "game/traffic/roads/RouteConnector.h"

#include "engine/data/Field.h"
#include "game/traffic/roads/TrafficRoute.h"

namespace game {

void RouteConnector::Describe(engine::TypeBuilder<RouteConnector>& t) {
    engine::Field(t, "motherRoute", &RouteConnector::motherRoute);
    engine::Field(t, "childRoutes", &RouteConnector::childRoutes);
}

}  // namespace game
