// StreetVehicleModesHelper: the physical set-up of a bicycle, gyroboard or skateboard. Parked upright
// (EmptyStanding), loose like any object (Free), ridden by the player (wheel colliders and the player
// controller) or by an NPC (the navigation agent steers, the body is pinned). A parked vehicle nobody gets
// on within a second turns loose; the drivers keep it parked while a character mounts or dismounts.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/services/DurationTimer.h"
#include "game/vehicles/hub/VehicleType.h"
#include "game/vehicles/street/StreetVehicleMode.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BicycleAnimator;

class StreetVehicleModesHelper : public engine::MonoBehaviour {
public:
    // How long a parked vehicle stays upright without a rider.
    static constexpr float EmptyStandingDuration = 1.0f;

    StreetVehicleModesHelper();

    StreetVehicleMode Mode() const { return mode; }
    void SetMode(StreetVehicleMode value) { mode = value; }

    void SetEmptyStanding();
    void SetFreeState();
    void SetPlayerState();
    void SetAIState();
    // The shared set-up: wheel colliders on only for the player, the rider's collider set while ridden,
    // and the drag pair of the mode.
    void SetState(bool player, bool ai, bool free);

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<StreetVehicleModesHelper>& t);

    // Editor-set. One-wheel boards leave the second slot empty.
    std::vector<engine::Ref<engine::WheelCollider>> wheelHubs;
    engine::Ref<engine::GameObject> defaultColliders;
    engine::Ref<engine::GameObject> playerStateColliders;
    float playerStateDrag = 0.0f;
    float playerStateAngularDrag = 0.0f;
    float freeStateDrag = 0.0f;
    float freeStateAngularDrag = 0.0f;

    StreetVehicleMode mode = StreetVehicleMode::EmptyStanding;

private:
    void SetUpright();
    void SetControllers(bool player, bool ai);
    void SetSkateboardParts(bool on);
    void StopBicycleAnimator();

    // Found at creation
    VehicleType vehicleType = VehicleType::Car;
    engine::Ref<engine::Rigidbody> body;
    float defaultDrag = 0.0f;
    float defaultAngularDrag = 0.0f;
    engine::Ref<engine::Behaviour> aiController;
    engine::Ref<engine::Behaviour> playerController;
    engine::Ref<BicycleAnimator> bicycleAnimator;
    engine::Ref<engine::Behaviour> skateboardAudio;
    engine::Ref<engine::Behaviour> skateboardStuckManager;

    // Runtime state
    DurationTimer emptyStandingTimer;
};

}  // namespace game
