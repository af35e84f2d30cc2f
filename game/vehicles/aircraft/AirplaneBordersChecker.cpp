#include "game/vehicles/aircraft/AirplaneBordersChecker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/world/SceneBorders.h"
#include "game/vehicles/aircraft/AirplaneController.h"

namespace game {

namespace {
AirplaneController* ControllerOf(const engine::MessageArg& arg) {
    const auto* ref = std::get_if<engine::Ref<engine::Object>>(&arg);
    auto* component = ref ? dynamic_cast<engine::Component*>(ref->get()) : nullptr;
    return component ? component->GetComponent<AirplaneController>() : nullptr;
}
}  // namespace

void AirplaneBordersChecker::Describe(engine::TypeBuilder<AirplaneBordersChecker>& t) {
    engine::Field(t, "timeLimit", &AirplaneBordersChecker::timeLimit);
}

void AirplaneBordersChecker::Awake() {
    borders = ServiceLocator::Get<SceneBorders>();
    ServiceLocator::SubscibeMessage(MessageID::Airplane::Enter, this,
                                    Messages::Callback(this, &AirplaneBordersChecker::OnEnter));
    ServiceLocator::SubscibeMessage(MessageID::Airplane::Leave, this,
                                    Messages::Callback(this, &AirplaneBordersChecker::OnLeave));
}

void AirplaneBordersChecker::OnDestroy() {
    ServiceLocator::Messages().Unsubscribe(MessageID::Airplane::Enter, this,
                                           Messages::Callback(this, &AirplaneBordersChecker::OnEnter));
    ServiceLocator::Messages().Unsubscribe(MessageID::Airplane::Leave, this,
                                           Messages::Callback(this, &AirplaneBordersChecker::OnLeave));
}

void AirplaneBordersChecker::OnEnter(engine::Object*, const engine::MessageArg& arg) {
    controller = ControllerOf(arg);
}

void AirplaneBordersChecker::OnLeave(engine::Object*, const engine::MessageArg&) {
    controller = nullptr;
    outOfBordersTimer = 0.0f;
}

void AirplaneBordersChecker::Update() {
    if (!controller || !controller->IsActive() || !borders)
        return;
    if (borders->BorderBounds().Contains(controller->transform()->position())) {
        if (outOfBordersTimer != 0.0f) {
            outOfBordersTimer = 0.0f;
            ServiceLocator::SendMessage(MessageID::Airplane::BorderEnter, this);
        }
        return;
    }
    if (outOfBordersTimer <= 0.0f) {
        outOfBordersTimer = static_cast<float>(timeLimit);
        ServiceLocator::SendMessage(MessageID::Airplane::BorderLeave, this, outOfBordersTimer);
    }
    if (outOfBordersTimer != 0.0f)
        outOfBordersTimer = std::max(0.0f, outOfBordersTimer - engine::Time::deltaTime());
    if (outOfBordersTimer == 0.0f) {
        controller->Respawn(false);
        outOfBordersTimer = static_cast<float>(timeLimit);
    }
}

}  // namespace game
