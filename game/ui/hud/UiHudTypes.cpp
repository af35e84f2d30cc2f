/*
 * Gathers the HUD component types in one function that touches each of them once through
 * engine::TypeOf. The includes supply the full class definitions, with the static Describe
 * functions that list their fields.
 */
#include "game/ui/hud/UiHudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/hud/AirplanePanel.h"
#include "game/ui/hud/BicyclePanel.h"
#include "game/ui/hud/ControlTypeSpecificItem.h"
#include "game/ui/hud/CrimeMeter.h"
#include "game/ui/hud/FindTank.h"
#include "game/ui/hud/GameControl.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/GlobalScoreText.h"
#include "game/ui/hud/HelicopterPanel.h"
#include "game/ui/hud/HitIndicator.h"
#include "game/ui/hud/HitIndicatorScreen.h"
#include "game/ui/hud/MechPanel.h"
#include "game/ui/hud/MissionLabel.h"
#include "game/ui/hud/MissionTimeLabel.h"
#include "game/ui/hud/PlayerArmorBar.h"
#include "game/ui/hud/PlayerGrenadeBar.h"
#include "game/ui/hud/PlayerGunBar.h"
#include "game/ui/hud/PlayerStickyRocketLabel.h"
#include "game/ui/hud/QuestInfoControl.h"
#include "game/ui/hud/RespawnPanel.h"
#include "game/ui/hud/RewardItemControl.h"
#include "game/ui/hud/TankPanel.h"
#include "game/ui/hud/TextEffect.h"
#include "game/ui/hud/TimeHide.h"
#include "game/ui/hud/VehiclePanel.h"
#include "game/ui/hud/WeaponSwitchControl.h"

namespace game {

// Has to run before data that names one of these types is read. A new HUD component needs both its
// include above and a line here; the two lists match, with 26 types in each.
void RegisterUiHudTypes() {
    // The calls are made for their side effect; whatever TypeOf returns is dropped.
    engine::TypeOf<TextEffect>();
    engine::TypeOf<ControlTypeSpecificItem>();
    engine::TypeOf<GameControl>();
    engine::TypeOf<PlayerArmorBar>();
    engine::TypeOf<PlayerGunBar>();
    engine::TypeOf<GamePanel>();
    engine::TypeOf<VehiclePanel>();
    engine::TypeOf<AirplanePanel>();
    engine::TypeOf<BicyclePanel>();
    engine::TypeOf<HelicopterPanel>();
    // Like the tank and vehicle panels, this one declares AbstractPanel as its base in Describe;
    // the base has no line of its own in this list.
    engine::TypeOf<RespawnPanel>();
    engine::TypeOf<MissionLabel>();
    engine::TypeOf<MissionTimeLabel>();
    engine::TypeOf<QuestInfoControl>();
    engine::TypeOf<RewardItemControl>();
    engine::TypeOf<HitIndicator>();
    engine::TypeOf<HitIndicatorScreen>();
    engine::TypeOf<CrimeMeter>();
    engine::TypeOf<GlobalScoreText>();
    engine::TypeOf<TimeHide>();
    engine::TypeOf<PlayerGrenadeBar>();
    engine::TypeOf<PlayerStickyRocketLabel>();
    engine::TypeOf<WeaponSwitchControl>();
    engine::TypeOf<TankPanel>();
    engine::TypeOf<MechPanel>();
    engine::TypeOf<FindTank>();
}

}  // namespace game
