// A small scene for the vehicle tests: the player's scene (ground, camera, saves, start marker) with the
// game's types registered, a panel switcher holding the on-foot and vehicle panels, the player made by the
// creator and pedestrians from their template, and cars from the content's templates. The vehicle-enter and
// vehicle-leave messages are recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "game/GameTypes.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/MessageID.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleHandleSensor.h"
#include "tests/game/player/PlayerScene.h"

namespace vehicletest {

class VehicleScene : public playertest::PlayerScene {
protected:
    static constexpr float kFrame = 0.02f;

    VehicleScene() {
        game::RegisterTypes();
        for (const std::string* tag : {&game::Tags::HandleTrigger, &game::Tags::Impactor,
                                       &game::Tags::ImpactSquashArea, &game::Tags::HeliGroundCollider})
            runtime.settings().AddTag(*tag);
        engine::Time::SetFixedDeltaTime(kFrame);
        engine::GameObject* gui = Make("Gui");
        gui->SetActive(false);
        panels = gui->AddComponent<game::PanelsManager>();
        panels->roots.emplace_back(gui);
        for (game::PanelType type : {game::PanelType::Game, game::PanelType::Vehicle,
                                     game::PanelType::Bicycle, game::PanelType::Tank, game::PanelType::Mech,
                                     game::PanelType::Helicopter, game::PanelType::Airplane}) {
            engine::GameObject* o = Make("Panel " + std::to_string(static_cast<int>(type)), gui);
            o->AddComponent<game::BasicPanel>()->panelType = type;
        }
        gui->SetActive(true);
    }

    // The player, made by the creator as the game makes him, with the handle sensor on his templates.
    engine::GameObject* MakePlayer(const engine::Vector3& position, float yaw = 0.0f) {
        marker->transform()->SetPosition(position);
        marker->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        player = CreatePlayer();
        game::ServiceLocator::SubscibeMessage(
            game::MessageID::Player::VehicleEnter, player,
            game::Messages::Callback(
                player, [this](engine::Object*, const engine::MessageArg&) { messages.push_back("enter"); }));
        game::ServiceLocator::SubscibeMessage(
            game::MessageID::Player::VehicleLeave, player,
            game::Messages::Callback(
                player, [this](engine::Object*, const engine::MessageArg&) { messages.push_back("leave"); }));
        return player;
    }

    engine::GameObject* MakePedestrian(const engine::Vector3& position, float yaw = 0.0f) {
        return engine::Instantiate(test_support::Characters::Pedestrian(), position,
                                   engine::Quaternion::Euler(0, yaw, 0));
    }

    engine::GameObject* MakeCar(const std::string& name, const engine::Vector3& position, float yaw = 0.0f) {
        engine::GameObject* original = engine::Resources::Load<engine::GameObject>("Vehicles/" + name);
        if (!original)
            return nullptr;
        return engine::Instantiate(original, position, engine::Quaternion::Euler(0, yaw, 0));
    }

    static game::VehicleComponents* Hub(engine::GameObject* car) {
        return car ? car->GetComponent<game::VehicleComponents>() : nullptr;
    }
    static game::CarDriver* CarDriverOf(engine::GameObject* character) {
        return character ? character->GetComponent<game::CarDriver>() : nullptr;
    }
    // Where a character stands at a handle (on the ground below it).
    static engine::Vector3 AtHandle(const engine::Collider* handle) {
        const engine::Vector3 p = handle->transform()->position();
        return {p.x, 0.0f, p.z};
    }

    void Seconds(float seconds) { Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }
    // Frames until the condition holds, at most `seconds`; whether it held.
    template <typename Condition>
    bool Until(Condition condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (condition())
                return true;
            Step(kFrame);
        }
        return condition();
    }

    game::PanelType ActivePanel() const {
        return panels->ActivePanel() ? panels->ActivePanel()->GetPanelType() : game::PanelType::Unknown;
    }

    game::PanelsManager* panels = nullptr;
    engine::GameObject* player = nullptr;
    std::vector<std::string> messages;
};

}  // namespace vehicletest
