// ObjectiveCrime: an instant step that gives the player a wanted level of a number of stars (0 clears it).
#pragma once

#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class CrimeManager;

class ObjectiveCrime : public GameplayObjective {
public:
    int numberOfStars = 0;

    ObjectiveCrime() = default;
    ObjectiveCrime(const ObjectiveCrime& other)
        : GameplayObjective(other), numberOfStars(other.numberOfStars) {}

    static void Describe(engine::TypeBuilder<ObjectiveCrime>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;

private:
    // Runtime state
    engine::Ref<CrimeManager> crimeManager;
    float crime = 0.0f;
};

}  // namespace game
