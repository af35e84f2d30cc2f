/*
 * Turns the first boarding of this airplane into a crime. Awake limits the star count and
 * subscribes to the enter message; OnEnter picks out its own plane from all such messages, disarms
 * itself, raises the crime value and marks the plane for distance removal. OnDestroy ends the
 * subscription.
 */
#include "game/vehicles/aircraft/AirplaneCrimeReporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/status/CrimeManager.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

void AirplaneCrimeReporter::Describe(engine::TypeBuilder<AirplaneCrimeReporter>& t) {
    engine::Field(t, "numberOfStars", &AirplaneCrimeReporter::numberOfStars);
}

void AirplaneCrimeReporter::Awake() {
    // The wanted level has five thresholds: a larger number would read past them.
    if (numberOfStars > MaxStars) {
        engine::Debug::LogWarningFormat("The airplane '{0}' reports {1} stars; the wanted level has {2}.",
                                        gameObject()->name(), numberOfStars, MaxStars);
        numberOfStars = MaxStars;
    }
    // The manager may not be there yet; OnEnter asks again before it needs it.
    crimeManager = ServiceLocator::Get<CrimeManager>(false);
    ServiceLocator::SubscibeMessage(MessageID::Airplane::Enter, this,
                                    Messages::Callback(this, &AirplaneCrimeReporter::OnEnter));
    subscribed = true;
}

void AirplaneCrimeReporter::OnDestroy() {
    Unsubscribe();
}

// The flag makes a repeated call harmless and skips objects destroyed before Awake subscribed
// them.
void AirplaneCrimeReporter::Unsubscribe() {
    if (!subscribed)
        return;
    subscribed = false;
    ServiceLocator::Messages().Unsubscribe(MessageID::Airplane::Enter, this,
                                           Messages::Callback(this, &AirplaneCrimeReporter::OnEnter));
}

void AirplaneCrimeReporter::OnEnter(engine::Object*, const engine::MessageArg& arg) {
    const auto* ref = std::get_if<engine::Ref<engine::Object>>(&arg);
    const auto* vehicle = ref ? dynamic_cast<VehicleComponents*>(ref->get()) : nullptr;
    // The message reaches the reporters of other planes too, so an entry elsewhere must leave this
    // one armed.
    if (!armed || !vehicle || vehicle->gameObject() != gameObject())
        return;
    // Once per airplane: the reporter stays subscribed (a message's listeners are not changed while it is
    // sent) but disarmed.
    armed = false;
    // With no stars the boarding is no crime, and the distance flag stays as it was.
    if (numberOfStars < 1)
        return;
    if (!crimeManager)
        crimeManager = ServiceLocator::Get<CrimeManager>(false);
    if (crimeManager) {
        const auto& thresholds = crimeManager->criminalityTresholds;
        // Stars count from 1 and thresholds from 0, so three stars read index 2. The amount is
        // added to the present value: with a threshold of 100 and a value of 30, the result is
        // 150.
        const size_t star = static_cast<size_t>(numberOfStars - 1);
        if (star < thresholds.size())
            crimeManager->SetCrime(crimeManager->CriminalityValue() + 1.2f * thresholds[star]);
    }
    if (auto* controller = GetComponent<AirplaneController>())
        controller->EnableDistanceDestroy = true;
}

}  // namespace game
