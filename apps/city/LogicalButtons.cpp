#include "apps/city/LogicalButtons.h"

#include <algorithm>
#include <utility>

#include "game/core/input/InputUtils.h"

namespace city {
namespace {

using game::InputUtils;

const std::vector<std::pair<std::string, const game::InputButton*>>& Table() {
    static const std::vector<std::pair<std::string, const game::InputButton*>> table = {
        {"Attack", &InputUtils::Attack},
        {"TankMinigun", &InputUtils::TankMinigun},
        {"TankRockets", &InputUtils::TankRockets},
        {"HeliMinigun", &InputUtils::HeliMinigun},
        {"HeliRockets", &InputUtils::HeliRockets},
        {"MechPrimaryAttack", &InputUtils::MechPrimaryAttack},
        {"MechSecondaryAttack", &InputUtils::MechSecondaryAttack},
        {"Eyes", &InputUtils::Eyes},
        {"WaterShoot", &InputUtils::WaterShoot},
        {"FlyDown", &InputUtils::FlyDown},
        {"FlyUp", &InputUtils::FlyUp},
        {"Kick", &InputUtils::Kick},
        {"RunFast", &InputUtils::RunFast},
        {"Vehicle", &InputUtils::Vehicle},
        {"LiftContainer", &InputUtils::LiftContainer},
        {"DumpStart", &InputUtils::DumpStart},
        {"DumpEnd", &InputUtils::DumpEnd},
        {"PitchforkUp", &InputUtils::PitchforkUp},
        {"PitchforkDown", &InputUtils::PitchforkDown},
        {"Map", &InputUtils::Map},
        {"Pause", &InputUtils::Pause},
        {"GarageDoors", &InputUtils::GarageDoors},
        {"StartShopping", &InputUtils::StartShopping},
        {"Jump", &InputUtils::Jump},
        {"VehicleJump", &InputUtils::VehicleJump},
        {"Fly", &InputUtils::Fly},
        {"Grenade", &InputUtils::Grenade},
        {"Magic", &InputUtils::Magic},
        {"Rope", &InputUtils::Rope},
        {"SwitchCamera", &InputUtils::SwitchCamera},
        {"SwitchWeapon", &InputUtils::SwitchWeapon},
        {"SwitchGrenade", &InputUtils::SwitchGrenade},
        {"MagicShield", &InputUtils::MagicShield},
        {"MechFly", &InputUtils::MechFly},
        {"MechFlyUp", &InputUtils::MechFlyUp},
        {"MechFlyDown", &InputUtils::MechFlyDown},
        {"Interact", &InputUtils::Interact},
        {"ScopeAim", &InputUtils::ScopeAim},
        {"AirplaneReset", &InputUtils::AirplaneReset},
        {"DogAttack", &InputUtils::DogAttack},
    };
    return table;
}

}  // namespace

const game::InputButton* FindLogicalButton(const std::string& name) {
    for (const auto& [n, button] : Table())
        if (n == name)
            return button;
    return nullptr;
}

const std::vector<std::string>& LogicalButtonNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Table())
            out.push_back(entry.first);
        return out;
    }();
    return names;
}

const std::vector<std::string>& LogicalAxisNames() {
    static const std::vector<std::string> axes = {"HorizontalJoystick", "VerticalJoystick", "HorizontalLook",
                                                  "VerticalLook"};
    return axes;
}

bool IsLogicalAxis(const std::string& name) {
    const auto& axes = LogicalAxisNames();
    return std::find(axes.begin(), axes.end(), name) != axes.end();
}

}  // namespace city
