// SharedGui: the scene's HUD elements shared between panels (one per game scene, found through the
// service locator). Fix hides those the active panel does not list; it never shows anything.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/panels/SharedGuiType.h"

namespace game {

class AbstractPanel;

class SharedGui : public engine::MonoBehaviour {
public:
    SharedGui();

    // Every shared type in value order.
    std::vector<SharedGuiType> AllTypes;

    engine::Ref<engine::GameObject> vehicleButton;
    engine::Ref<engine::GameObject> miniMap;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> weaponInfo;
    engine::Ref<engine::GameObject> leftJoystick;
    engine::Ref<engine::GameObject> crosshair;
    engine::Ref<engine::GameObject> missionText;
    engine::Ref<engine::GameObject> flyButton;
    engine::Ref<engine::GameObject> switchGrenadeButton;
    engine::Ref<engine::GameObject> grenadeButton;
    engine::Ref<engine::GameObject> laserButton;
    engine::Ref<engine::GameObject> vehicleForwardButton;
    engine::Ref<engine::GameObject> vehicleBackButton;
    engine::Ref<engine::GameObject> steerLeftButton;
    engine::Ref<engine::GameObject> steerRightButton;
    engine::Ref<engine::GameObject> magicButton;
    engine::Ref<engine::GameObject> magicShieldButton;
    engine::Ref<engine::GameObject> interactButton;
    engine::Ref<engine::GameObject> questInfo;
    engine::Ref<engine::GameObject> healthInfo;
    engine::Ref<engine::GameObject> armorInfo;
    engine::Ref<engine::GameObject> energyInfo;
    engine::Ref<engine::GameObject> capacityInfo;
    engine::Ref<engine::GameObject> hitIndicator;
    // Shown and hidden by the sticky-rocket module itself.
    engine::Ref<engine::GameObject> stickRocketButton;
    engine::Ref<engine::GameObject> launchRocketsButton;

    // The element of the type; nothing for a value outside the table.
    engine::GameObject* GetGuiObject(SharedGuiType type) const;
    void SetGuiObject(SharedGuiType type, engine::GameObject* element);
    // Hides every present element that the active panel does not list (all of them without a panel).
    void Fix(AbstractPanel* activePanel);

    static void Describe(engine::TypeBuilder<SharedGui>& t);

private:
    // The field of the type; nothing for a value outside the table.
    engine::Ref<engine::GameObject>* Slot(SharedGuiType type);
};

}  // namespace game
