/*
 * Binds the panel to the vehicle that the player's mech driver holds when the panel is enabled.
 * Awake gathers the weapon switch controls; OnEnable then finds the driver, hands out the weapon
 * controllers, takes the mech controller and draws the technology button. The driver must have its
 * vehicle before the panel shows, because Update does not look for it again and just follows the
 * flight state of the controller taken then.
 */
#include "game/ui/hud/MechPanel.h"

#include "engine/touch/TouchButton.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/weapons/WeaponController.h"
#include "game/ui/hud/WeaponSwitchControl.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechTechnology.h"

namespace game {
namespace {

// Goes depth first, adding an object's own controllers before those of its children, so the
// hierarchy order decides which control gets which weapon. An inactive object is skipped with
// everything below it, except the root, which is searched in either state.
void CollectWeaponControllers(engine::GameObject* o, bool root, std::vector<WeaponController*>& out) {
    if (!root && !o->activeSelf())
        return;
    // The cast also accepts classes derived from WeaponController.
    for (const auto& c : o->components())
        if (auto* controller = dynamic_cast<WeaponController*>(c.get()))
            out.push_back(controller);
    for (engine::Transform* child : o->transform()->children())
        CollectWeaponControllers(child->gameObject(), false, out);
}

}  // namespace

void MechPanel::Describe(engine::TypeBuilder<MechPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "buttonFlyUp", &MechPanel::buttonFlyUp);
    engine::Field(t, "buttonFlyDown", &MechPanel::buttonFlyDown);
    engine::Field(t, "buttonTechnology", &MechPanel::buttonTechnology);
    engine::Field(t, "ImageFly", &MechPanel::ImageFly);
    engine::Field(t, "ImageTransform", &MechPanel::ImageTransform);
}

MechDriver* MechPanel::Driver() const {
    return driver.get();
}

void MechPanel::SetDriver(MechDriver* mechDriver) {
    driver = mechDriver;
}

MechController* MechPanel::Controller() const {
    return mechController.get();
}

void MechPanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap,   SharedGuiType::PauseButton,
                      SharedGuiType::LeftJoystick,  SharedGuiType::Crosshair, SharedGuiType::QuestInfo,
                      SharedGuiType::HitIndicator};
    FindDriver();
    for (WeaponSwitchControl* control : GetComponentsInChildren<WeaponSwitchControl>(true))
        weaponControls.emplace_back(control);
}

// The player may be made after the HUD: looked for again when the panel shows.
void MechPanel::FindDriver() {
    // A driver found earlier or given through SetDriver is kept.
    if (driver)
        return;
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        driver = player->GetComponent<MechDriver>();
}

void MechPanel::OnEnable() {
    FindDriver();
    ShowSharedGui({SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
                   SharedGuiType::Crosshair, SharedGuiType::LeftJoystick, SharedGuiType::HitIndicator,
                   SharedGuiType::QuestInfo});
    // Update leaves these buttons alone while there is no mech controller, so they are hidden here
    // to clear the state of the last use.
    for (const auto& button : {buttonFlyUp, buttonFlyDown})
        if (button)
            button->SetActive(false);
    ConfigureWeaponControls();
    // A missing driver or vehicle gives null here, which also drops the controller of an earlier
    // mech.
    VehicleComponents* vehicle = driver ? driver->Vehicle() : nullptr;
    mechController = vehicle ? vehicle->GetComponentInChildren<MechController>() : nullptr;
    // Has to come after mechController is taken, since it asks that controller for the technology.
    ConfigureTechnologyButton();
}

// The i-th control switches the i-th weapon group of the mech; the rest get none and hide.
void MechPanel::ConfigureWeaponControls() {
    VehicleComponents* vehicle = driver ? driver->Vehicle() : nullptr;
    if (!vehicle)
        return;
    std::vector<WeaponController*> controllers;
    CollectWeaponControllers(vehicle->gameObject(), true, controllers);
    // With three controls and two controllers, controls 0 and 1 get controllers 0 and 1, and
    // control 2 gets null.
    for (size_t i = 0; i < weaponControls.size(); ++i)
        if (weaponControls[i])
            weaponControls[i]->SetController(i < controllers.size() ? controllers[i] : nullptr);
}

void MechPanel::ConfigureTechnologyButton() {
    if (!mechController || !buttonTechnology)
        return;
    MechTechnology* technology = mechController->Technology();
    if (!technology)
        return;
    engine::Sprite* image = technology->CanFly() ? ImageFly.get() : ImageTransform.get();
    // Both states get the same picture, so the button keeps its image while pressed.
    buttonTechnology->SetNormalSprite(image);
    buttonTechnology->SetPressedSprite(image);
}

void MechPanel::Update() {
    if (!mechController)
        return;
    const bool flying = mechController->IsFlying();
    // SetActive is called just when the flight state and the button differ, not on every frame.
    for (const auto& button : {buttonFlyUp, buttonFlyDown})
        if (button && button->activeSelf() != flying)
            button->SetActive(flying);
}

}  // namespace game
