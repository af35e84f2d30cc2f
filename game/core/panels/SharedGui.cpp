#include "game/core/panels/SharedGui.h"

#include <algorithm>

#include "engine/data/Field.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

SharedGui::SharedGui() {
    for (int i = 0; i <= static_cast<int>(SharedGuiType::HitIndicator); ++i)
        AllTypes.push_back(static_cast<SharedGuiType>(i));
}

engine::Ref<engine::GameObject>* SharedGui::Slot(SharedGuiType type) {
    switch (type) {
        case SharedGuiType::VehicleButton:
            return &vehicleButton;
        case SharedGuiType::MiniMap:
            return &miniMap;
        case SharedGuiType::PauseButton:
            return &pauseButton;
        case SharedGuiType::WeaponInfo:
            return &weaponInfo;
        case SharedGuiType::LeftJoystick:
            return &leftJoystick;
        case SharedGuiType::Crosshair:
            return &crosshair;
        case SharedGuiType::MissionText:
            return &missionText;
        case SharedGuiType::FlyButton:
            return &flyButton;
        case SharedGuiType::SwitchGrenadeButton:
            return &switchGrenadeButton;
        case SharedGuiType::GrenadeButton:
            return &grenadeButton;
        case SharedGuiType::LaserButton:
            return &laserButton;
        case SharedGuiType::VehicleForwardButton:
            return &vehicleForwardButton;
        case SharedGuiType::VehicleBackButton:
            return &vehicleBackButton;
        case SharedGuiType::SteerLeftButton:
            return &steerLeftButton;
        case SharedGuiType::SteerRightButton:
            return &steerRightButton;
        case SharedGuiType::MagicAttackButton:
            return &magicButton;
        case SharedGuiType::MagicShieldButton:
            return &magicShieldButton;
        case SharedGuiType::InteractButton:
            return &interactButton;
        case SharedGuiType::QuestInfo:
            return &questInfo;
        case SharedGuiType::HealthInfo:
            return &healthInfo;
        case SharedGuiType::ArmorInfo:
            return &armorInfo;
        case SharedGuiType::EnergyInfo:
            return &energyInfo;
        case SharedGuiType::CapacityInfo:
            return &capacityInfo;
        case SharedGuiType::HitIndicator:
            return &hitIndicator;
    }
    return nullptr;
}

engine::GameObject* SharedGui::GetGuiObject(SharedGuiType type) const {
    const engine::Ref<engine::GameObject>* slot = const_cast<SharedGui*>(this)->Slot(type);
    return slot ? slot->get() : nullptr;
}

void SharedGui::SetGuiObject(SharedGuiType type, engine::GameObject* element) {
    if (engine::Ref<engine::GameObject>* slot = Slot(type))
        *slot = element;
}

void SharedGui::Fix(AbstractPanel* activePanel) {
    const bool hasPanel = engine::IsAlive(activePanel);
    for (SharedGuiType type : AllTypes) {
        engine::GameObject* element = GetGuiObject(type);
        if (!element)
            continue;
        const bool listed =
            hasPanel && std::find(activePanel->sharedGuiTypes.begin(), activePanel->sharedGuiTypes.end(),
                                  type) != activePanel->sharedGuiTypes.end();
        if (!listed)
            element->SetActive(false);
    }
}

void SharedGui::Describe(engine::TypeBuilder<SharedGui>& t) {
    engine::Field(t, "vehicleButton", &SharedGui::vehicleButton);
    engine::Field(t, "miniMap", &SharedGui::miniMap);
    engine::Field(t, "pauseButton", &SharedGui::pauseButton);
    engine::Field(t, "weaponInfo", &SharedGui::weaponInfo);
    engine::Field(t, "leftJoystick", &SharedGui::leftJoystick);
    engine::Field(t, "crosshair", &SharedGui::crosshair);
    engine::Field(t, "missionText", &SharedGui::missionText);
    engine::Field(t, "flyButton", &SharedGui::flyButton);
    engine::Field(t, "switchGrenadeButton", &SharedGui::switchGrenadeButton);
    engine::Field(t, "grenadeButton", &SharedGui::grenadeButton);
    engine::Field(t, "laserButton", &SharedGui::laserButton);
    engine::Field(t, "vehicleForwardButton", &SharedGui::vehicleForwardButton);
    engine::Field(t, "vehicleBackButton", &SharedGui::vehicleBackButton);
    engine::Field(t, "steerLeftButton", &SharedGui::steerLeftButton);
    engine::Field(t, "steerRightButton", &SharedGui::steerRightButton);
    engine::Field(t, "magicButton", &SharedGui::magicButton);
    engine::Field(t, "magicShieldButton", &SharedGui::magicShieldButton);
    engine::Field(t, "interactButton", &SharedGui::interactButton);
    engine::Field(t, "questInfo", &SharedGui::questInfo);
    engine::Field(t, "healthInfo", &SharedGui::healthInfo);
    engine::Field(t, "armorInfo", &SharedGui::armorInfo);
    engine::Field(t, "energyInfo", &SharedGui::energyInfo);
    engine::Field(t, "capacityInfo", &SharedGui::capacityInfo);
    engine::Field(t, "hitIndicator", &SharedGui::hitIndicator);
    engine::Field(t, "stickRocketButton", &SharedGui::stickRocketButton);
    engine::Field(t, "launchRocketsButton", &SharedGui::launchRocketsButton);
}

}  // namespace game
