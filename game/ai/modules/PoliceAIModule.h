// PoliceAIModule: the policeman who got out of his police car or bike walks to a body within 30 metres,
// bends over it and investigates it for as long as it lies there, then walks back to his vehicle and gets
// in.
#pragma once

#include "game/ai/modules/CrewAIModule.h"

namespace game {

class PoliceAIModule : public CrewAIModule {
public:
    static constexpr float ArrivalDistance = 2.0f;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PoliceAIModule>& t) { t.Base<AbstractAIScript>(); }

protected:
    void SetDutyFlag(bool value) override;
    game::DeathTarget FindTarget() override;
    AbstractVehicleDriver* DriverFor(const VehicleComponents& vehicle) const override;
    NavmeshWalkerSpeed ApproachSpeed() const override { return NavmeshWalkerSpeed::Walk; }
    void StopTimers() override;

private:
    engine::Ref<AbstractVehicleDriver> bikeDriver;
    DurationTimer blendInvestigateTimer;
};

}  // namespace game
