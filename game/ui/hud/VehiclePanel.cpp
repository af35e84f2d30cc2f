/*
 * Asks for the shared driving controls when enabled, then polls the player's monitor each frame to
 * show or hide the special vehicle buttons. The PlayerModel is fetched once in Awake and kept,
 * while its monitor is read anew in Update, so a change of monitor is picked up by the next frame.
 * Without a model or a monitor the conditions read as false.
 */
#include "game/ui/hud/VehiclePanel.h"

#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"

namespace game {
namespace {

// Lets a button be left unset: a null object is skipped.
void Show(engine::GameObject* o, bool shown) {
    if (o)
        o->SetActive(shown);
}

}  // namespace

void VehiclePanel::Awake() {
    AbstractPanel::Awake();
    // Holds four entries that OnEnable does not ask for: health, armor, energy and capacity info.
    sharedGuiTypes = {SharedGuiType::VehicleButton,
                      SharedGuiType::MiniMap,
                      SharedGuiType::PauseButton,
                      SharedGuiType::MissionText,
                      SharedGuiType::VehicleForwardButton,
                      SharedGuiType::VehicleBackButton,
                      SharedGuiType::SteerLeftButton,
                      SharedGuiType::SteerRightButton,
                      SharedGuiType::QuestInfo,
                      SharedGuiType::HealthInfo,
                      SharedGuiType::ArmorInfo,
                      SharedGuiType::EnergyInfo,
                      SharedGuiType::CapacityInfo};
    player = ServiceLocator::GetPlayerModel();
}

void VehiclePanel::OnEnable() {
    ShowSharedGui({SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
                   SharedGuiType::MissionText, SharedGuiType::VehicleForwardButton,
                   SharedGuiType::VehicleBackButton, SharedGuiType::SteerLeftButton,
                   SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo});
}

void VehiclePanel::Update() {
    // The monitor of the current player (the player may be made after the HUD, or switched).
    const PlayerMonitor* monitor = player ? player->PlayerMonitor() : nullptr;
    // Handled before the early return below, so the fire truck's button works on a panel that has
    // no lift button.
    Show(attackButton, monitor && monitor->UsingFiretruck());
    // The lift button stands for the whole group: without it the four buttons below are left as
    // they are.
    if (!liftButton)
        return;
    Show(liftButton, monitor && monitor->canCollectContainer());
    Show(pitchforkUpButton, monitor && monitor->canPitchforkUp());
    Show(pitchforkDownButton, monitor && monitor->canPitchforkDown());
    Show(dumpStartButton, monitor && monitor->canStartDump());
    Show(dumpEndButton, monitor && monitor->canEndDump());
}

void VehiclePanel::Describe(engine::TypeBuilder<VehiclePanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "attackButton", &VehiclePanel::attackButton);
    engine::Field(t, "liftButton", &VehiclePanel::liftButton);
    engine::Field(t, "pitchforkUpButton", &VehiclePanel::pitchforkUpButton);
    engine::Field(t, "pitchforkDownButton", &VehiclePanel::pitchforkDownButton);
    engine::Field(t, "dumpStartButton", &VehiclePanel::dumpStartButton);
    engine::Field(t, "dumpEndButton", &VehiclePanel::dumpEndButton);
}

}  // namespace game
