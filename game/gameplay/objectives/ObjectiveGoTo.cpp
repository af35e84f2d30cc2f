/*
 * Compares the player's distance to the objective with minDistance on every update and finishes at
 * or below it; without a player transform the check is skipped.
 */
#include "game/gameplay/objectives/ObjectiveGoTo.h"

#include "engine/data/Field.h"
#include "game/player/character/PlayerModel.h"

namespace game {

void ObjectiveGoTo::Describe(engine::TypeBuilder<ObjectiveGoTo>& t) {
    t.Base<GameplayObjective>();
    engine::Field(t, "minDistance", &ObjectiveGoTo::minDistance);
}

void ObjectiveGoTo::OnUpdate(float) {
    engine::Transform* player = Player() ? Player()->Transform() : nullptr;
    if (player && engine::Vector3::Distance(player->position(), ObjectPosition()) <= minDistance)
        Finish();
}

}  // namespace game
