// ObjectiveWait: the player must stay near a place until the time limit runs out: within maxDistance at
// the end finishes it, beyond failDistance at any time fails it.
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class ObjectiveWait : public GameplayObjective {
public:
    float maxDistance = 4.0f;
    // 0 or less: never fails before the end.
    float failDistance = 20.0f;

    ObjectiveWait() = default;
    ObjectiveWait(const ObjectiveWait& other)
        : GameplayObjective(other), maxDistance(other.maxDistance), failDistance(other.failDistance) {}

    static void Describe(engine::TypeBuilder<ObjectiveWait>& t);

protected:
    void OnUpdate(float deltaTime) override;
    void OnTimeIsUp() override;

private:
    float PlayerDistance() const;
};

}  // namespace game
