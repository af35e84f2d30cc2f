/*
 * Switches a car's AI scripts and its vehicle controller together so that one driver at a time is
 * active. The scripts are looked up once, by whichever of Awake or SetMode runs first, and kept in
 * references that may stay empty. SetMode stores the mode and applies it only while this component
 * is enabled; OnEnable applies the stored mode again, and OnDisable switches the scripts off
 * without changing it.
 */
#include "game/traffic/car/AIVehicleModesHandler.h"

#include "engine/data/Field.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

namespace {
template <typename T>
void Switch(const engine::Ref<T>& script, bool on) {
    // A car may lack some of these scripts; an empty reference is skipped, so the rest of the mode
    // still applies.
    if (script)
        script->SetEnabled(on);
}
}  // namespace

void AIVehicleModesHandler::Awake() {
    Initialize();
}

void AIVehicleModesHandler::Initialize() {
    // The lookup runs once; a script added to the object later is not picked up.
    if (initialized)
        return;
    initialized = true;
    curveVehicleController = CustomUnityExtensions::GetComponentSafe<CurveVehicleController>(gameObject());
    targettingVehicleController =
        CustomUnityExtensions::GetComponentSafe<TargettingVehicleController>(gameObject());
    roadSeeker = CustomUnityExtensions::GetComponentSafe<RoadSeeker>(gameObject());
    skidBrake = CustomUnityExtensions::GetComponentSafe<SkidBrake>(gameObject());
    manualVehicleController = GetComponent<ManualVehicleController>();
    // The vehicle controller is sought on the components root rather than on this object. Without
    // a root the modes still switch the scripts.
    if (engine::GameObject* root = ComponentsRoot())
        vehicleController = root->GetComponent<IVehicleController>();
}

IVehicleController* AIVehicleModesHandler::VehicleController() const {
    return vehicleController.get();
}

void AIVehicleModesHandler::SetMode(AIVehicleMode newMode) {
    Initialize();
    mode = newMode;
    // The mode is already stored here, so a disabled handler touches no script and OnEnable
    // catches up.
    if (!enabled())
        return;
    IVehicleController* controller = VehicleController();
    switch (mode) {
        case AIVehicleMode::Common:
            // The other drivers go off before the chosen one comes on, so two never drive
            // together.
            Switch(targettingVehicleController, false);
            Switch(manualVehicleController, false);
            Switch(curveVehicleController, true);
            Switch(roadSeeker, true);
            if (controller)
                controller->SetOptimizedForAI(true);
            break;
        case AIVehicleMode::Target:
            Switch(curveVehicleController, false);
            Switch(manualVehicleController, false);
            Switch(targettingVehicleController, true);
            Switch(roadSeeker, false);
            if (controller)
                controller->SetOptimizedForAI(true);
            break;
        case AIVehicleMode::Manual:
            Switch(curveVehicleController, false);
            Switch(targettingVehicleController, false);
            Switch(manualVehicleController, true);
            Switch(roadSeeker, false);
            // Manual clears the AI flag, so a CarController driven this way runs its steer helper,
            // speed cap and downforce inside Move again.
            if (controller)
                controller->SetOptimizedForAI(false);
            break;
    }
}

void AIVehicleModesHandler::OnEnable() {
    SetMode(mode);
    Switch(skidBrake, true);
}

void AIVehicleModesHandler::OnDisable() {
    Switch(curveVehicleController, false);
    Switch(targettingVehicleController, false);
    // The manual controller sends every step: left on, it would fight the player's driving.
    Switch(manualVehicleController, false);
    Switch(roadSeeker, false);
    Switch(skidBrake, false);
    if (IVehicleController* controller = VehicleController())
        controller->SetOptimizedForAI(false);
}

void AIVehicleModesHandler::Describe(engine::TypeBuilder<AIVehicleModesHandler>& t) {
    engine::Field(t, "mode", &AIVehicleModesHandler::mode);
}

}  // namespace game
