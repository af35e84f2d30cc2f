// PlayerAirplaneController: the player's controls of an airplane while he flies it: the look swipes roll and
// pitch, the stick yaws and works the throttle (pulled right back it opens the air brakes); the reset button
// puts the plane back where it started.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class AirplaneController;
class AirplaneManager;

class PlayerAirplaneController : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<PlayerAirplaneController>&) {}

private:
    engine::Ref<AirplaneController> controller;
    engine::Ref<AirplaneManager> manager;
};

}  // namespace game
