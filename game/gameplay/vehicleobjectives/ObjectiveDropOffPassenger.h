// ObjectiveDropOffPassenger: the player must stop at a place and let his passenger out; the passenger may
// then walk (or run) on to a second place.
#pragma once

#include "engine/core/Transform.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class CarDriver;
class FreeWalkAIModule;
class HumanSpawner;
class NavmeshWalker;

class ObjectiveDropOffPassenger : public GameplayObjective {
public:
    enum class DropOffState { Waiting = 0, Moving = 1, Finished = 2 };
    // How near the second place the passenger has to come.
    static constexpr float ArriveDistance = 3.0f;

    float minDistance = 2.0f;
    engine::Ref<engine::Transform> passengerGoTo;
    bool runToPosition = false;
    bool despawnPassenger = false;

    ObjectiveDropOffPassenger() = default;
    ObjectiveDropOffPassenger(const ObjectiveDropOffPassenger& other)
        : GameplayObjective(other),
          minDistance(other.minDistance),
          passengerGoTo(other.passengerGoTo),
          runToPosition(other.runToPosition),
          despawnPassenger(other.despawnPassenger) {}

    DropOffState CurrentDropOffState() const { return state; }

    static void Describe(engine::TypeBuilder<ObjectiveDropOffPassenger>& t);

protected:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnReset() override;
    void OnUpdate(float deltaTime) override;

private:
    // Runtime state
    engine::Ref<CarDriver> passenger;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<FreeWalkAIModule> freeWalk;
    DropOffState state = DropOffState::Waiting;
    engine::Ref<HumanSpawner> spawner;
};

}  // namespace game
