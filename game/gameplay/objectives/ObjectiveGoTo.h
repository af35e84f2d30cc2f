// ObjectiveGoTo: the player must reach a place, on foot or in any vehicle.
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class ObjectiveGoTo : public GameplayObjective {
public:
    float minDistance = 2.0f;

    ObjectiveGoTo() = default;
    ObjectiveGoTo(const ObjectiveGoTo& other) : GameplayObjective(other), minDistance(other.minDistance) {}

    static void Describe(engine::TypeBuilder<ObjectiveGoTo>& t);

protected:
    void OnUpdate(float deltaTime) override;
};

}  // namespace game
