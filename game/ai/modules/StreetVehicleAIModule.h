// StreetVehicleAIModule: the rider of a bicycle, gyroboard or skateboard. The vehicle's own AI rides it;
// the module gets the rider back on after a fall, lets a policeman who perceives a wanted player chase him,
// and jumps off when the vehicle is hit or the chased player is close. The pedestrian spawner gives it its
// vehicle, seats the rider and switches it on.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/framework/AbstractAIScript.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"
#include "game/vehicles/hub/VehicleType.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class AIScanner;
class AITransitions;
class AbstractVehicleDriver;
class BicycleDriver;
class CrimeManager;
class GyroboardDriver;
class Health;
class NavmeshWalker;
class PlayerAnimatorHandler;
class RagdollHelper;
class SkateboardDriver;
class VehicleComponents;

class StreetVehicleAIModule : public AbstractAIScript {
public:
    static constexpr float JumpOffDistance = 17.0f;
    static constexpr float GetOnDistance = 1.0f;

    // Raised when the module finds its vehicle gone.
    Event<> OnLooseVehicle;

    engine::Ref<VehicleComponents> myVehicle;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<StreetVehicleAIModule>& t) { t.Base<AbstractAIScript>(); }

private:
    void BeforeVehicleControllerStart();
    void AfterVehicleControllerStop();
    AbstractVehicleDriver* Driver() const;

    // Collaborators found at creation
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<Health> health;
    engine::Ref<BicycleDriver> bicycleDriver;
    engine::Ref<GyroboardDriver> gyroboardDriver;
    engine::Ref<SkateboardDriver> skateboardDriver;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<NavmeshWalker> walker;
    engine::Ref<AITransitions> transitions;
    engine::Ref<AIScanner> scanner;
    engine::Ref<CrimeManager> crimeManager;

    // Runtime state
    DurationTimer getInVehicleTimer;
    engine::Ref<Health> myVehicleHealth;
    VehicleType myVehicleType = VehicleType::Bicycle;
};

}  // namespace game
