/*
 * Switches a street vehicle between its four modes by setting colliders, drag, body constraints
 * and controllers together. Awake finds the parts that suit the vehicle type and must run before a
 * mode is set, since the setters skip references that are null. The four public mode setters share
 * one path: timer, mode field, SetState, constraints, then SetControllers. EmptyStanding runs on a
 * timer that Update watches, and the other three setters stop it so that it cannot turn a ridden
 * vehicle loose.
 */
#include "game/vehicles/street/StreetVehicleModesHelper.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/skateboard/PlayerSkateboardController.h"
#include "game/vehicles/skateboard/SkateboardAudio.h"
#include "game/vehicles/skateboard/SkateboardStuckManager.h"
#include "game/vehicles/street/AIBicycleController.h"
#include "game/vehicles/street/AIGyroboardController.h"
#include "game/vehicles/street/BicycleAnimator.h"
#include "game/vehicles/street/PlayerBicycleController.h"
#include "game/vehicles/street/PlayerGyroboardController.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;
using engine::RigidbodyConstraints;

namespace {
// Rotation about Y stays open, so an upright vehicle can still change its heading.
constexpr RigidbodyConstraints Upright =
    RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
// Adds the position to the upright lock, so that physics cannot push the vehicle off the agent's
// path.
constexpr RigidbodyConstraints Pinned = RigidbodyConstraints::FreezePosition | Upright;
}  // namespace

// Two slots exist from the start, for a front and a back wheel; an empty one is skipped in
// SetState.
StreetVehicleModesHelper::StreetVehicleModesHelper() : wheelHubs(2) {}

void StreetVehicleModesHelper::Describe(engine::TypeBuilder<StreetVehicleModesHelper>& t) {
    engine::Field(t, "mode", &StreetVehicleModesHelper::mode);
    engine::Field(t, "wheelHubs", &StreetVehicleModesHelper::wheelHubs);
    engine::Field(t, "defaultColliders", &StreetVehicleModesHelper::defaultColliders);
    engine::Field(t, "playerStateColliders", &StreetVehicleModesHelper::playerStateColliders);
    engine::Field(t, "playerStateDrag", &StreetVehicleModesHelper::playerStateDrag);
    engine::Field(t, "playerStateAngularDrag", &StreetVehicleModesHelper::playerStateAngularDrag);
    engine::Field(t, "freeStateDrag", &StreetVehicleModesHelper::freeStateDrag);
    engine::Field(t, "freeStateAngularDrag", &StreetVehicleModesHelper::freeStateAngularDrag);
}

void StreetVehicleModesHelper::Awake() {
    engine::GameObject* o = gameObject();
    if (VehicleComponents* hub = GetComponentSafe<VehicleComponents>(o))
        vehicleType = hub->type;
    body = GetComponentSafe<engine::Rigidbody>(o);
    // The body's own drag is saved before a mode setter overwrites it, because SetState restores
    // it for EmptyStanding and AI.
    if (body) {
        defaultDrag = body->drag();
        defaultAngularDrag = body->angularDrag();
    }
    switch (vehicleType) {
        case VehicleType::Bicycle:
            aiController = GetComponentSafe<AIBicycleController>(o);
            playerController = GetComponentSafe<PlayerBicycleController>(o);
            bicycleAnimator = GetComponentSafe<BicycleAnimator>(o);
            break;
        case VehicleType::Gyroboard:
            aiController = GetComponentSafe<AIGyroboardController>(o);
            playerController = GetComponentSafe<PlayerGyroboardController>(o);
            break;
        // A skateboard shares the gyroboard's AI controller but has its own player controller, and
        // is the one type with audio and stuck-manager parts.
        case VehicleType::Skateboard:
            aiController = GetComponentSafe<AIGyroboardController>(o);
            playerController = GetComponentSafe<PlayerSkateboardController>(o);
            skateboardAudio = GetComponentSafe<SkateboardAudio>(o);
            skateboardStuckManager = GetComponentSafe<SkateboardStuckManager>(o);
            break;
        default:
            break;
    }
}

// Starts the countdown for a vehicle whose initial mode is EmptyStanding. No set-up is applied
// here: colliders, drag and constraints stay as they were made until a mode setter runs.
void StreetVehicleModesHelper::Start() {
    if (mode == StreetVehicleMode::EmptyStanding)
        emptyStandingTimer.Run(EmptyStandingDuration);
}

void StreetVehicleModesHelper::Update() {
    if (emptyStandingTimer.Done()) {
        emptyStandingTimer.Stop();
        SetFreeState();
    }
}

// Passing false three times means EmptyStanding. The two collider sets are exclusive: the default
// one is on when nobody rides, the other for player and AI alike.
void StreetVehicleModesHelper::SetState(bool player, bool ai, bool free) {
    for (const engine::Ref<engine::WheelCollider>& wheel : wheelHubs)
        if (wheel)
            wheel->gameObject()->SetActive(player);
    const bool ridden = player || ai;
    if (defaultColliders)
        defaultColliders->SetActive(!ridden);
    if (playerStateColliders)
        playerStateColliders->SetActive(ridden);
    if (!body)
        return;
    if (player) {
        body->SetDrag(playerStateDrag);
        body->SetAngularDrag(playerStateAngularDrag);
    } else if (free) {
        body->SetDrag(freeStateDrag);
        body->SetAngularDrag(freeStateAngularDrag);
    } else {
        // Reached by AI and EmptyStanding, which have no drag pair of their own.
        body->SetDrag(defaultDrag);
        body->SetAngularDrag(defaultAngularDrag);
    }
}

// Keeps the heading and clears pitch and roll. The body gets the same rotation as the transform,
// so the two do not disagree at the next physics step.
void StreetVehicleModesHelper::SetUpright() {
    engine::Transform* t = transform();
    t->SetRotation(engine::Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f));
    if (body)
        body->SetRotation(t->rotation());
}

void StreetVehicleModesHelper::SetControllers(bool player, bool ai) {
    if (aiController)
        aiController->SetEnabled(ai);
    if (playerController)
        playerController->SetEnabled(player);
}

void StreetVehicleModesHelper::SetSkateboardParts(bool on) {
    if (skateboardAudio)
        skateboardAudio->SetEnabled(on);
    if (skateboardStuckManager)
        skateboardStuckManager->SetEnabled(on);
}

void StreetVehicleModesHelper::StopBicycleAnimator() {
    if (bicycleAnimator)
        bicycleAnimator->SetSpeed(0.0f, 0.0f);
}

// Calling this again restarts the countdown, so repeated calls keep the vehicle parked for longer
// than EmptyStandingDuration.
void StreetVehicleModesHelper::SetEmptyStanding() {
    emptyStandingTimer.Run(EmptyStandingDuration);
    mode = StreetVehicleMode::EmptyStanding;
    SetState(false, false, false);
    SetUpright();
    if (body)
        body->SetConstraints(Upright);
    SetControllers(false, false);
    StopBicycleAnimator();
    SetSkateboardParts(false);
}

// Lifts the constraints entirely, so the vehicle can topple. Called by Update when the parking
// time runs out and by the crasher after a crash.
void StreetVehicleModesHelper::SetFreeState() {
    emptyStandingTimer.Stop();
    mode = StreetVehicleMode::Free;
    SetState(false, false, true);
    if (body)
        body->SetConstraints(RigidbodyConstraints::None);
    SetControllers(false, false);
    StopBicycleAnimator();
    SetSkateboardParts(false);
}

void StreetVehicleModesHelper::SetPlayerState() {
    emptyStandingTimer.Stop();
    mode = StreetVehicleMode::Player;
    SetState(true, false, false);
    if (body) {
        // The locks differ by type: a bicycle may pitch and yaw but not roll, a skateboard gets no
        // rotation from physics at all, and a gyroboard can just yaw.
        switch (vehicleType) {
            case VehicleType::Bicycle:
                body->SetConstraints(RigidbodyConstraints::FreezeRotationZ);
                break;
            case VehicleType::Skateboard:
                body->SetConstraints(RigidbodyConstraints::FreezeRotation);
                break;
            default:
                body->SetConstraints(Upright);
                break;
        }
    }
    SetControllers(true, false);
    // Does nothing for bicycles and gyroboards, whose skateboard references stay null.
    SetSkateboardParts(true);
}

void StreetVehicleModesHelper::SetAIState() {
    emptyStandingTimer.Stop();
    mode = StreetVehicleMode::AI;
    SetState(false, true, false);
    // The vehicle is righted before the constraints go on; in the reverse order a lying vehicle
    // would be locked while still tilted.
    SetUpright();
    if (body)
        body->SetConstraints(Pinned);
    SetControllers(false, true);
    SetSkateboardParts(false);
}

}  // namespace game
