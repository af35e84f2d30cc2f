/*
 * Checks the player's distance on each update against failDistance and, when the time is up,
 * against maxDistance.
 */
#include "game/gameplay/objectives/ObjectiveWait.h"

#include <limits>

#include "engine/data/Field.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void ObjectiveWait::Describe(engine::TypeBuilder<ObjectiveWait>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "maxDistance", &ObjectiveWait::maxDistance);
    engine::Field(t, "failDistance", &ObjectiveWait::failDistance);
}

float ObjectiveWait::PlayerDistance() const {
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    // An infinite distance makes a missing player count as too far away in both checks.
    return player ? engine::Vector3::Distance(player->position(), ObjectPosition())
                  : std::numeric_limits<float>::infinity();
}

void ObjectiveWait::OnUpdate(float) {
    if (failDistance > 0.0f && PlayerDistance() > failDistance)
        Fail();
}

void ObjectiveWait::OnTimeIsUp() {
    // With the default distances, a player 10 units away is tolerated during the wait but fails
    // here, because 10 exceeds 4.
    if (PlayerDistance() > maxDistance)
        Fail();
    else
        Finish();
}

}  // namespace game
