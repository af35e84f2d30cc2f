// AirplaneBordersChecker: watches the airplane being flown. Out of the scene's borders it tells the airplane
// panel a countdown of timeLimit seconds (BorderLeave); back inside in time it says so (BorderEnter); when
// the countdown runs out the plane is put back where it started.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class AirplaneController;
class SceneBorders;

class AirplaneBordersChecker : public engine::MonoBehaviour {
public:
    int timeLimit = 10;

    float Countdown() const { return outOfBordersTimer; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AirplaneBordersChecker>& t);

private:
    void OnEnter(engine::Object* sender, const engine::MessageArg& arg);
    void OnLeave(engine::Object* sender, const engine::MessageArg& arg);

    engine::Ref<AirplaneController> controller;
    engine::Ref<SceneBorders> borders;
    float outOfBordersTimer = 0.0f;
};

}  // namespace game
