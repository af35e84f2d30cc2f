/*
 * Runs the border countdown and the reset button of the airplane HUD. Border messages only write
 * countdown; Update lowers it and passes it to ShowWarning, which alone decides whether the texts
 * are seen. The driver is kept once found, while the controller is taken anew at each showing and
 * dropped when the panel hides.
 */
#include "game/ui/hud/AirplanePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {
namespace {

// Switches the object only when its state differs, since ShowWarning runs each update and would
// otherwise repeat SetActive with the same value.
void Show(engine::Component* c, bool shown) {
    if (c && c->gameObject()->activeSelf() != shown)
        c->gameObject()->SetActive(shown);
}

// Whole seconds to the nearest, at least two digits.
std::string TwoDigits(float seconds) {
    // Rounding comes before padding, so 9.4 gives "09" and 9.6 gives "10" rather than "010". A
    // remainder of 0.3 reads "00" while the warning is still up.
    const long whole = std::lround(seconds);
    std::string text = std::to_string(whole);
    return whole < 10 ? "0" + text : text;
}

}  // namespace

void AirplanePanel::Describe(engine::TypeBuilder<AirplanePanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "buttonReset", &AirplanePanel::buttonReset);
    engine::Field(t, "textWarning", &AirplanePanel::textWarning);
    engine::Field(t, "textCountdown", &AirplanePanel::textCountdown);
}

void AirplanePanel::Awake() {
    AbstractPanel::Awake();
    sharedGuiTypes = {SharedGuiType::VehicleButton, SharedGuiType::MiniMap,   SharedGuiType::PauseButton,
                      SharedGuiType::LeftJoystick,  SharedGuiType::Crosshair, SharedGuiType::QuestInfo};
    // A miss here is harmless: OnEnable looks again.
    FindDriver();
    ServiceLocator::SubscibeMessage(MessageID::Airplane::BorderEnter, this,
                                    Messages::Callback(this, &AirplanePanel::OnBorderEnter));
    ServiceLocator::SubscibeMessage(MessageID::Airplane::BorderLeave, this,
                                    Messages::Callback(this, &AirplanePanel::OnBorderLeave));
}

void AirplanePanel::OnDestroy() {
    // Id, owner and callback repeat those given in Awake; a message added there needs its
    // counterpart here.
    ServiceLocator::Messages().Unsubscribe(MessageID::Airplane::BorderEnter, this,
                                           Messages::Callback(this, &AirplanePanel::OnBorderEnter));
    ServiceLocator::Messages().Unsubscribe(MessageID::Airplane::BorderLeave, this,
                                           Messages::Callback(this, &AirplanePanel::OnBorderLeave));
}

// The player may be made after the HUD: looked for again when the panel shows.
void AirplanePanel::FindDriver() {
    if (driver)
        return;
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        driver = player->GetComponent<AirplaneDriver>();
}

// Only the number is cleared; the texts go at the next Update, through ShowWarning(0).
void AirplanePanel::OnBorderEnter(engine::Object*, const engine::MessageArg&) {
    countdown = 0.0f;
}

// The message's argument is the time allowed outside, as a float or an int. An argument of another
// type leaves the running countdown unchanged.
void AirplanePanel::OnBorderLeave(engine::Object*, const engine::MessageArg& data) {
    if (const float* seconds = std::get_if<float>(&data))
        countdown = *seconds;
    else if (const int* whole = std::get_if<int>(&data))
        countdown = static_cast<float>(*whole);
}

void AirplanePanel::OnEnable() {
    FindDriver();
    ShowSharedGui({SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
                   SharedGuiType::Crosshair, SharedGuiType::LeftJoystick, SharedGuiType::QuestInfo});
    // The reset button starts hidden at each showing, and Update brings it back if the plane is
    // stuck.
    if (buttonReset)
        buttonReset->SetActive(false);
    // Hides the texts but leaves countdown alone, so time still left makes Update show the warning
    // again.
    ShowWarning(0.0f);
    // The controller belongs to the vehicle driven at this moment; a change of vehicle is picked
    // up at the next showing of the panel. Without a driver or vehicle it is null and the reset
    // button stays hidden.
    VehicleComponents* vehicle = driver ? driver->Vehicle() : nullptr;
    controller = vehicle ? vehicle->GetComponent<AirplaneController>() : nullptr;
}

void AirplanePanel::OnDisable() {
    ShowWarning(0.0f);
    controller = nullptr;
}

void AirplanePanel::Update() {
    // Without a driver neither the button nor the countdown moves.
    if (!driver)
        return;
    if (controller && buttonReset && buttonReset->activeSelf() != controller->IsStucked)
        buttonReset->SetActive(controller->IsStucked);
    // Clamped at zero so that a long frame cannot leave a negative time: 0.01 left and a step of
    // 0.03 gives 0, which hides the warning.
    if (countdown > 0.0f)
        countdown = std::max(0.0f, countdown - engine::Time::deltaTime());
    ShowWarning(countdown);
}

void AirplanePanel::ShowWarning(float seconds) {
    const bool shown = seconds > 0.0f;
    Show(textWarning.get(), shown);
    Show(textCountdown.get(), shown);
    if (shown && textCountdown)
        textCountdown->SetText(TwoDigits(seconds));
}

}  // namespace game
