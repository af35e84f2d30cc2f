// RescuerAIModule: the paramedic who got out of an ambulance runs to a dead human within 30 metres,
// revives him to half health, looks for the next one, and finally walks back and gets in.
#pragma once

#include "game/ai/modules/CrewAIModule.h"

namespace game {

class RescuerAIModule : public CrewAIModule {
public:
    static constexpr float ArrivalDistance = 0.8f;
    static constexpr float HealTime = 5.0f;

    void Update() override;

    static void Describe(engine::TypeBuilder<RescuerAIModule>& t) { t.Base<AbstractAIScript>(); }

protected:
    void SetDutyFlag(bool value) override;
    game::DeathTarget FindTarget() override;
    NavmeshWalkerSpeed ApproachSpeed() const override { return NavmeshWalkerSpeed::Run; }
    void StopTimers() override;

private:
    DurationTimer healTimer;
};

}  // namespace game
