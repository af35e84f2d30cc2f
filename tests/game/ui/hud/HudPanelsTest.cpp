/*
 * Runs the on-foot, vehicle, bicycle, helicopter and respawn panels against one shared HUD and one
 * player, and checks what each puts on screen. A test changes the state that the panels read, such
 * as a driver's answers, a trigger latch or the truck's flags, then shows a panel through the
 * PanelsManager or steps time, and reads the active flags. Some things are settled when a panel is
 * shown, others are refreshed as frames pass, so whether a ShowPanel or a Step stands between a
 * change and its check is part of what is tested. The shared controls keep their state across
 * panel switches, which is why the tests reset them or follow them from one panel to the next. The
 * time scale and the vehicle icons are global and are put back after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/touch/TouchButton.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/startup/AdsManager.h"
#include "game/gameplay/garages/GarageControlZone.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/ui/hud/BicyclePanel.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/hud/HelicopterPanel.h"
#include "game/ui/hud/RespawnPanel.h"
#include "game/ui/hud/TextEffect.h"
#include "game/ui/hud/VehiclePanel.h"
#include "game/ui/shops/ClothesShoppingZone.h"
#include "game/ui/shops/ShoppingZone.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/hub/VehicleSensor.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::PanelType;
using game::SharedGuiType;

namespace uitest {

// A driver whose answers the test sets, as the real driver's handle sensor and phases would give them.
template <typename Driver>
class ScriptedDriver : public Driver {
public:
    // Answers true only for the call that does not ask about the target trigger, so runnable
    // stands for a handle in reach. A vehicle near the player goes through the sensor instead.
    bool Runnable(bool useTargetTrigger) override { return !useTargetTrigger && runnable; }
    bool Running() override { return running; }
    // Both start false, so a new fixture has no driver that could take the vehicle button until a
    // test says so.
    bool runnable = false;
    bool running = false;
};

class ScriptedHelicopterDriver : public ScriptedDriver<game::HelicopterDriver> {
public:
    // Lets a test allow the landing without flying a helicopter; the helicopter panel's leave
    // button depends on this answer.
    bool CanLand() const override { return canLand; }
    bool canLand = false;
};

class ScriptedMonitor : public game::PlayerMonitor {
public:
    // The three answers overridden here decide the vehicle panel's attack, lift and dump-end
    // buttons. The monitor's other answers stay those of the base class.
    bool UsingFiretruck() const override { return firetruck; }
    bool canCollectContainer() const override { return lift; }
    bool canEndDump() const override { return dumpEnd; }
    bool firetruck = false, lift = false, dumpEnd = false;
};

// The player with a bicycle, car, skateboard and helicopter driver (in that order), a car sensor and a
// grenade module; the shared HUD with one object per shared type (the vehicle button an on-screen button);
// the gun shop, clothes shop and garage zones; and the five panels under a panel switcher, the on-foot
// panel shown first.
class HudPanelsTest : public coretest::GameTest {
protected:
    // Builds the player's side first, then the HUD, zones and panels between BeginConstruction and
    // EndConstruction, so that their fields are filled before the closing call. The order in which
    // the drivers are added is significant: when several could serve, the first one gets the
    // vehicle button.
    HudPanelsTest() {
        player = Make("Player");
        player->SetTag(game::Tags::Player);
        monitor = player->AddComponent<ScriptedMonitor>();
        bicycle = player->AddComponent<ScriptedDriver<game::BicycleDriver>>();
        car = player->AddComponent<ScriptedDriver<game::CarDriver>>();
        skateboard = player->AddComponent<ScriptedDriver<game::SkateboardDriver>>();
        helicopter = player->AddComponent<ScriptedHelicopterDriver>();
        grenades = player->AddComponent<game::GrenadeThrowController>();
        // The sensor sits on a child of the player, while the car it will report is a separate
        // object in the scene.
        sensor = Make("CarSensor", player)->AddComponent<game::VehicleSensor>();
        sensedCar = Make("Car")->AddComponent<game::VehicleComponents>();
        // The latches are set by hand below; switched off, no physics step clears them.
        sensor->SetEnabled(false);

        runtime.BeginConstruction();
        GameObject* hud = Make("SharedGui");
        shared = hud->AddComponent<game::SharedGui>();
        // SlotOf returns a reference to the field, so the assignment fills the SharedGui itself.
        // The vehicle button gets its TouchButton afterwards, when its slot holds an object.
        for (SharedGuiType type : shared->AllTypes) {
            GameObject* o = Make("Shared" + std::to_string(static_cast<int>(type)), hud);
            SlotOf(type) = o;
        }
        vehicleButton = shared->vehicleButton->AddComponent<TouchButton>();
        // A grey that is easy to recognize, so the polling test can tell that the pressed color
        // was copied from the normal one.
        vehicleButton->SetNormalColor(Color(0.5f, 0.5f, 0.5f, 1));

        shop = Make("GunShopZone")->AddComponent<game::ShoppingZone>();
        clothes = Make("ClothesShopZone")->AddComponent<game::ClothesShoppingZone>();
        garage = Make("GarageZone")->AddComponent<game::GarageControlZone>();
        // The zones are switched off for the same reason as the sensor: their latches are set and
        // cleared by the tests.
        shop->SetEnabled(false);
        clothes->SetEnabled(false);
        garage->SetEnabled(false);

        GameObject* root = Make("Panels");
        // Made directly and left active, unlike the panels that go through Panel, and so it is the
        // panel in force when the fixture is ready.
        gamePanel = Make("GamePanel", root)->AddComponent<game::GamePanel>();
        shopButton = Make("ShopButton", gamePanel->gameObject());
        garageButton = Make("GarageButton", gamePanel->gameObject());
        grenadeButton = Make("GrenadeButton", gamePanel->gameObject());
        gamePanel->startShopingButton = shopButton;
        gamePanel->garageDoorsButton = garageButton;
        gamePanel->grenadeButton = grenadeButton;
        vehiclePanel = Panel<game::VehiclePanel>("VehiclePanel", root);
        // Gives each of the six buttons an object of its own by walking over the addresses of the
        // fields. The objects start active, so a button found hidden later was hidden by the
        // panel.
        for (auto* field : {&vehiclePanel->attackButton, &vehiclePanel->liftButton,
                            &vehiclePanel->pitchforkUpButton, &vehiclePanel->pitchforkDownButton,
                            &vehiclePanel->dumpStartButton, &vehiclePanel->dumpEndButton})
            *field = Make("Button", vehiclePanel->gameObject());
        bicyclePanel = Panel<game::BicyclePanel>("BicyclePanel", root);
        bicyclePanel->jumpButton = Make("JumpButton", bicyclePanel->gameObject());
        helicopterPanel = Panel<game::HelicopterPanel>("HelicopterPanel", root);
        respawnPanel = Panel<game::RespawnPanel>("RespawnPanel", root);
        moneyText = Make("MoneyText")->AddComponent<game::TextEffect>();
        // Hidden here so that the respawn test can see the cancel button bring it up.
        moneyText->gameObject()->SetActive(false);
        respawnPanel->_textMoney = moneyText;

        GameObject* managerObject = Make("PanelsManager");
        manager = managerObject->AddComponent<game::PanelsManager>();
        manager->roots.push_back(root);
        runtime.EndConstruction();
        Step();
    }
    // The icon list was given raw pointers to sprites owned by locals of the test, and those are
    // gone before this destructor runs. Clearing the list keeps them from being reached by a later
    // test.
    ~HudPanelsTest() override {
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->VehicleIcons.clear();
    }

    // Switched off before the panel component is added, so the panel waits for the manager to show
    // it.
    template <typename T>
    T* Panel(const std::string& name, GameObject* root) {
        GameObject* o = Make(name, root);
        o->SetActive(false);
        return o->AddComponent<T>();
    }
    // Maps a shared type to its field in SharedGui, by reference, so that one function serves for
    // filling the slots and for reading them.
    Ref<GameObject>& SlotOf(SharedGuiType type) {
        switch (type) {
            case SharedGuiType::VehicleButton:
                return shared->vehicleButton;
            case SharedGuiType::MiniMap:
                return shared->miniMap;
            case SharedGuiType::PauseButton:
                return shared->pauseButton;
            case SharedGuiType::WeaponInfo:
                return shared->weaponInfo;
            case SharedGuiType::LeftJoystick:
                return shared->leftJoystick;
            case SharedGuiType::Crosshair:
                return shared->crosshair;
            case SharedGuiType::MissionText:
                return shared->missionText;
            case SharedGuiType::FlyButton:
                return shared->flyButton;
            case SharedGuiType::SwitchGrenadeButton:
                return shared->switchGrenadeButton;
            case SharedGuiType::GrenadeButton:
                return shared->grenadeButton;
            case SharedGuiType::LaserButton:
                return shared->laserButton;
            case SharedGuiType::VehicleForwardButton:
                return shared->vehicleForwardButton;
            case SharedGuiType::VehicleBackButton:
                return shared->vehicleBackButton;
            case SharedGuiType::SteerLeftButton:
                return shared->steerLeftButton;
            case SharedGuiType::SteerRightButton:
                return shared->steerRightButton;
            // The names differ here: the type says MagicAttack while the field is simply
            // magicButton.
            case SharedGuiType::MagicAttackButton:
                return shared->magicButton;
            case SharedGuiType::MagicShieldButton:
                return shared->magicShieldButton;
            case SharedGuiType::InteractButton:
                return shared->interactButton;
            case SharedGuiType::QuestInfo:
                return shared->questInfo;
            case SharedGuiType::HealthInfo:
                return shared->healthInfo;
            case SharedGuiType::ArmorInfo:
                return shared->armorInfo;
            case SharedGuiType::EnergyInfo:
                return shared->energyInfo;
            case SharedGuiType::CapacityInfo:
                return shared->capacityInfo;
            case SharedGuiType::HitIndicator:
                return shared->hitIndicator;
        }
        // Reached for a value that has no case above. A new shared type needs its own case, as
        // otherwise it would use the hit indicator's slot.
        return shared->hitIndicator;
    }
    bool Shown(SharedGuiType type) { return SlotOf(type)->activeSelf(); }
    // The shared types shown now, in value order.
    std::vector<SharedGuiType> ShownTypes() {
        // The value order comes from AllTypes, and the expected lists are sorted to match it.
        std::vector<SharedGuiType> out;
        for (SharedGuiType type : shared->AllTypes)
            if (Shown(type))
                out.push_back(type);
        return out;
    }
    void HideAllShared() {
        for (SharedGuiType type : shared->AllTypes)
            SlotOf(type)->SetActive(false);
    }
    // The latch stays set until a test calls MarkTriggerExit, because the sensor is switched off.
    void SenseCar() { sensor->vehicleTrigger.MarkTrigger(sensedCar); }
    // The settings receive only the raw pointer, so the caller has to hold the returned sprite for
    // as long as the panel may use it. If there are no settings, the sprite is still returned but
    // not registered.
    std::shared_ptr<Sprite> Icon(game::VehicleType type) {
        auto icon = std::make_shared<Sprite>();
        game::GameSettings* settings = game::SettingsManager::GameSettings();
        if (settings)
            settings->VehicleIcons.push_back({type, icon.get()});
        return icon;
    }

    GameObject* player;
    ScriptedMonitor* monitor;
    ScriptedDriver<game::BicycleDriver>* bicycle;
    ScriptedDriver<game::CarDriver>* car;
    ScriptedDriver<game::SkateboardDriver>* skateboard;
    ScriptedHelicopterDriver* helicopter;
    game::GrenadeThrowController* grenades;
    game::VehicleSensor* sensor;
    game::VehicleComponents* sensedCar;
    game::SharedGui* shared;
    TouchButton* vehicleButton;
    game::ShoppingZone* shop;
    game::ClothesShoppingZone* clothes;
    game::GarageControlZone* garage;
    // The collider the garage zone feels the player by.
    Collider* PlayerCollider() {
        // Adds a box on the first call and returns the same collider from then on, so the garage
        // zone sees the exit of the very collider that entered.
        auto* collider = player->GetComponent<Collider>();
        return collider ? collider : player->AddComponent<BoxCollider>();
    }
    game::GamePanel* gamePanel;
    // These belong to the on-foot panel. Its grenade button is a different object from the one in
    // the shared HUD, which has a slot of its own.
    GameObject *shopButton, *garageButton, *grenadeButton;
    game::VehiclePanel* vehiclePanel;
    game::BicyclePanel* bicyclePanel;
    game::HelicopterPanel* helicopterPanel;
    game::RespawnPanel* respawnPanel;
    game::TextEffect* moneyText;
    game::PanelsManager* manager;
};

using Types = std::vector<SharedGuiType>;

// Shows each panel from an all-hidden HUD to learn what it switches on, and from an all-shown one
// to learn what it leaves standing. The on-foot panel lists 19 types and switches on 12; the other
// 7 are the vehicle button, the four status displays and the two magic buttons. The interact
// button is in none of the four lists, so each of these panels hides it.
TEST_F(HudPanelsTest, EachPanelShowsItsSharedControlsAndKeepsTheListedOnes) {
    // The order of listed has to be the panel's own, since it is compared unsorted with
    // sharedGuiTypes. The order of switchedOn does not matter.
    struct Case {
        PanelType type;
        Types listed;
        Types switchedOn;
    };
    const Case cases[] = {
        {PanelType::Game,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::WeaponInfo, SharedGuiType::ArmorInfo, SharedGuiType::HealthInfo,
          SharedGuiType::EnergyInfo, SharedGuiType::CapacityInfo, SharedGuiType::LeftJoystick,
          SharedGuiType::Crosshair, SharedGuiType::MissionText, SharedGuiType::FlyButton,
          SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton, SharedGuiType::LaserButton,
          SharedGuiType::MagicAttackButton, SharedGuiType::MagicShieldButton, SharedGuiType::QuestInfo,
          SharedGuiType::HitIndicator},
         {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::WeaponInfo,
          SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::MissionText,
          SharedGuiType::FlyButton, SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton,
          SharedGuiType::LaserButton, SharedGuiType::QuestInfo, SharedGuiType::HitIndicator}},
        {PanelType::Vehicle,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::MissionText, SharedGuiType::VehicleForwardButton, SharedGuiType::VehicleBackButton,
          SharedGuiType::SteerLeftButton, SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo,
          SharedGuiType::HealthInfo, SharedGuiType::ArmorInfo, SharedGuiType::EnergyInfo,
          SharedGuiType::CapacityInfo},
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::MissionText, SharedGuiType::VehicleForwardButton, SharedGuiType::VehicleBackButton,
          SharedGuiType::SteerLeftButton, SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo}},
        {PanelType::Bicycle,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::VehicleForwardButton, SharedGuiType::VehicleBackButton,
          SharedGuiType::SteerLeftButton, SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo,
          SharedGuiType::HealthInfo, SharedGuiType::ArmorInfo, SharedGuiType::EnergyInfo,
          SharedGuiType::CapacityInfo},
         {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::VehicleForwardButton,
          SharedGuiType::VehicleBackButton, SharedGuiType::SteerLeftButton, SharedGuiType::SteerRightButton,
          SharedGuiType::QuestInfo}},
        {PanelType::Helicopter,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::QuestInfo,
          SharedGuiType::HealthInfo, SharedGuiType::ArmorInfo, SharedGuiType::EnergyInfo,
          SharedGuiType::CapacityInfo},
         {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::LeftJoystick,
          SharedGuiType::Crosshair, SharedGuiType::QuestInfo}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // With nothing shown, the panel shows exactly what it switches on.
        manager->ShowPanel(PanelType::Unknown);
        // Hidden after the earlier panel has been left, so nothing it switched on can be mistaken
        // for the work of the next one.
        HideAllShared();
        game::AbstractPanel* panel = manager->ShowPanel(c.type);
        // A null panel ends the test here, before the lines that dereference it.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetPanelType(), c.type);
        EXPECT_EQ(panel->sharedGuiTypes, c.listed);
        Types on = c.switchedOn;
        std::sort(on.begin(), on.end());
        EXPECT_EQ(ShownTypes(), on);
        // With everything shown, the listed ones stay and the rest are hidden.
        for (SharedGuiType type : shared->AllTypes)
            SlotOf(type)->SetActive(true);
        manager->ShowPanel(PanelType::Unknown);
        // Switched on a second time because leaving the panel may have changed some of them, and
        // the coming ShowPanel has to start with all of them on.
        for (SharedGuiType type : shared->AllTypes)
            SlotOf(type)->SetActive(true);
        manager->ShowPanel(c.type);
        Types listed = c.listed;
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(ShownTypes(), listed);
    }
}

TEST_F(HudPanelsTest, PanelsSwitchWithThePlayersVehicle) {
    // No panel has been asked for yet; the on-foot one is in force because it was active when the
    // manager started.
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Game));
    EXPECT_TRUE(Shown(SharedGuiType::Crosshair));
    // Into a car: the steering buttons come, the on-foot controls go.
    manager->ShowPanel(PanelType::Vehicle);
    EXPECT_TRUE(Shown(SharedGuiType::SteerLeftButton));
    // The vehicle panel lists neither the crosshair nor the joystick, so both are switched off
    // although the on-foot panel had them on.
    EXPECT_FALSE(Shown(SharedGuiType::Crosshair) || Shown(SharedGuiType::LeftJoystick));
    EXPECT_FALSE(gamePanel->gameObject()->activeSelf());
    // Out again and onto a helicopter.
    manager->ShowPanel(PanelType::Game);
    EXPECT_FALSE(Shown(SharedGuiType::SteerLeftButton));
    EXPECT_TRUE(Shown(SharedGuiType::Crosshair) && Shown(SharedGuiType::LeftJoystick));
    // The helicopter panel shares the crosshair with the on-foot panel and keeps it, but does not
    // list the weapon info, which goes.
    manager->ShowPanel(PanelType::Helicopter);
    EXPECT_FALSE(Shown(SharedGuiType::WeaponInfo));
    EXPECT_TRUE(Shown(SharedGuiType::Crosshair));
    // A listed display that the on-foot panel does not switch on stays as the previous panel left it.
    SlotOf(SharedGuiType::HealthInfo)->SetActive(false);
    // Health is on the list, so it is not hidden, and not among the types switched on, so it is
    // not shown either. It was off before the switch and stays off.
    manager->ShowPanel(PanelType::Game);
    EXPECT_FALSE(Shown(SharedGuiType::HealthInfo));
}

TEST_F(HudPanelsTest, VehicleButtonPollsEveryQuarterSecondWithTheFirstDriverInOrder) {
    // Both sprites are held in locals for the whole test, because the settings have only raw
    // pointers to them.
    auto bicycleIcon = Icon(game::VehicleType::Bicycle);
    auto carIcon = Icon(game::VehicleType::Car);
    // A full quarter second brings a poll with nothing in reach, so the interval starts afresh and
    // the steps of 0.1 and 0.15 below add up to exactly one more.
    Step(0.25f);
    EXPECT_FALSE(Shown(SharedGuiType::VehicleButton));

    // A car near and a bicycle handle in reach: the bicycle comes first in the player's drivers.
    SenseCar();
    bicycle->runnable = true;
    Step(0.1f);
    EXPECT_FALSE(Shown(SharedGuiType::VehicleButton)) << "polled before the quarter second passed";
    Step(0.15f);
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));
    // The icon identifies the chosen driver: both vehicles are available, and the bicycle's sprite
    // shows that the earlier driver won.
    EXPECT_EQ(vehicleButton->normalSprite(), bicycleIcon.get());
    EXPECT_EQ(vehicleButton->pressedSprite(), bicycleIcon.get());
    // The pressed state takes the button's own grey as well as the icon, so a press looks no
    // different.
    EXPECT_EQ(vehicleButton->pressedColor(), Color(0.5f, 0.5f, 0.5f, 1));

    // Only the sensed car is left: the car driver is taken while it does not run.
    bicycle->runnable = false;
    Step(0.25f);
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));
    EXPECT_EQ(vehicleButton->normalSprite(), carIcon.get());
    // Asks ChooseDriver directly, with no frame in between, so this check does not depend on the
    // polling interval.
    car->running = true;
    EXPECT_EQ(gamePanel->ChooseDriver(), car) << "a running driver keeps the button";
    car->running = false;

    // Nothing near: hidden. A skateboard handle: shown with an empty icon, for the kind has none.
    sensor->vehicleTrigger.MarkTriggerExit();
    // A whole interval has to pass before the button goes, since the cleared latch is noticed at
    // the next poll.
    Step(0.25f);
    EXPECT_FALSE(Shown(SharedGuiType::VehicleButton));
    skateboard->runnable = true;
    Step(0.25f);
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));
    // The car's icon was on the button before, so null here means that it was removed and not
    // merely left unset. Lacking an icon does not keep the button from being shown.
    EXPECT_EQ(vehicleButton->normalSprite(), nullptr);
}

// The poll runs on game time, so in a pause the button keeps its last state even when the vehicle
// is gone.
TEST_F(HudPanelsTest, VehicleButtonFreezesWhilePaused) {
    bicycle->runnable = true;
    Step(0.25f);
    ASSERT_TRUE(Shown(SharedGuiType::VehicleButton));
    Time::SetTimeScale(0.0001f);
    bicycle->runnable = false;
    // Twenty steps of 0.25 s are 5 s of real time but 0.0005 s of game time, far short of the next
    // poll.
    Step(0.25f, 20);
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));
    // Back at normal speed, one quarter second is enough for the poll to notice the change.
    Time::SetTimeScale(1);
    Step(0.25f);
    EXPECT_FALSE(Shown(SharedGuiType::VehicleButton));
}

TEST_F(HudPanelsTest, OnFootButtonsFollowTheZonesTheSensorAndTheGrenade) {
    Step();
    // The three flags are joined with or, so the check passes when all of them are off.
    EXPECT_FALSE(shopButton->activeSelf() || garageButton->activeSelf() || grenadeButton->activeSelf());
    EXPECT_FALSE(Shown(SharedGuiType::InteractButton));

    // The clothes shop alone is enough for the shop button; it does not need the gun shop as well.
    clothes->playerTrigger.MarkTrigger(player->transform());
    Step();
    EXPECT_TRUE(shopButton->activeSelf());
    // The player moves from one shop to the other with no frame between, and the same button then
    // has to be held up by the gun shop.
    clothes->playerTrigger.MarkTriggerExit();
    shop->playerTrigger.MarkTrigger(player->transform());
    // The garage is entered through its trigger handler with a real collider, where the shops have
    // their latches marked directly. The call reaches it although the component is switched off.
    garage->OnTriggerEnter(PlayerCollider());
    // A grenade type other than Unknown is what brings the button up, and setting it back to
    // Unknown below takes it away.
    grenades->grenadeType = game::GunType::Molotov;
    Step();
    EXPECT_TRUE(shopButton->activeSelf());
    EXPECT_TRUE(garageButton->activeSelf());
    EXPECT_TRUE(grenadeButton->activeSelf());

    shop->playerTrigger.MarkTriggerExit();
    garage->OnTriggerExit(PlayerCollider());
    grenades->grenadeType = game::GunType::Unknown;
    Step();
    EXPECT_FALSE(shopButton->activeSelf() || garageButton->activeSelf() || grenadeButton->activeSelf());
}

// The truck buttons are refreshed as frames pass, so the panel is shown once and the monitor's
// answers change under it.
TEST_F(HudPanelsTest, VehiclePanelShowsTheTruckButtonsTheTruckAllows) {
    manager->ShowPanel(PanelType::Vehicle);
    Step();
    EXPECT_FALSE(vehiclePanel->attackButton->activeSelf() || vehiclePanel->liftButton->activeSelf() ||
                 vehiclePanel->dumpEndButton->activeSelf());
    // The flags correspond to the buttons one to one: firetruck to attack, lift to lift and
    // dumpEnd to the dump-end button.
    monitor->firetruck = true;
    monitor->lift = true;
    monitor->dumpEnd = true;
    Step();
    EXPECT_TRUE(vehiclePanel->attackButton->activeSelf());
    EXPECT_TRUE(vehiclePanel->liftButton->activeSelf());
    EXPECT_TRUE(vehiclePanel->dumpEndButton->activeSelf());
    // The monitor's remaining answers were not changed, so the buttons that depend on them stay
    // hidden while the other three are up.
    EXPECT_FALSE(vehiclePanel->pitchforkUpButton->activeSelf() ||
                 vehiclePanel->dumpStartButton->activeSelf());

    // Without a lift button the garbage buttons are left alone.
    vehiclePanel->liftButton = nullptr;
    // The truck no longer allows the dump to end, which would normally hide the button. That it
    // stays on shows that the panel skipped this group altogether.
    monitor->dumpEnd = false;
    Step();
    EXPECT_TRUE(vehiclePanel->dumpEndButton->activeSelf());
}

// Two timings meet in the bicycle panel: the jump button is settled when the panel is shown, while
// the leave button follows the running driver from frame to frame.
TEST_F(HudPanelsTest, StreetVehicleAndHelicopterLeaveButtons) {
    // The skateboard has to be running before the panel is shown, because the jump button is
    // checked with no frame in between.
    skateboard->running = true;
    manager->ShowPanel(PanelType::Bicycle);
    EXPECT_TRUE(bicyclePanel->jumpButton->activeSelf());
    Step();
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));
    skateboard->running = false;
    Step();
    EXPECT_FALSE(Shown(SharedGuiType::VehicleButton));
    bicycle->running = true;
    // A detour by way of the on-foot panel makes the bicycle panel show afresh, and with a bicycle
    // running there is no jump button.
    manager->ShowPanel(PanelType::Game);
    manager->ShowPanel(PanelType::Bicycle);
    EXPECT_FALSE(bicyclePanel->jumpButton->activeSelf());
    Step();
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));

    manager->ShowPanel(PanelType::Helicopter);
    // The leave button was on a moment ago for the bicycle. The helicopter panel takes it away
    // until landing is possible, even though the bicycle driver still reports that it is running.
    Step();
    EXPECT_FALSE(Shown(SharedGuiType::VehicleButton));
    helicopter->canLand = true;
    Step();
    EXPECT_TRUE(Shown(SharedGuiType::VehicleButton));
}

TEST_F(HudPanelsTest, RespawnPanelPausesUntilCancelled) {
    SlotOf(SharedGuiType::WeaponInfo)->SetActive(true);
    manager->ShowPanel(PanelType::Respawn);
    // An exact comparison works because the scale is assigned as a constant and not computed.
    EXPECT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(Shown(SharedGuiType::WeaponInfo)) << "the respawn screen leaves the shared HUD as it was";
    // The pause can be released and set again while the panel stays up, and each call takes effect
    // at once, without a frame.
    respawnPanel->PauseGame(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    respawnPanel->PauseGame(true);
    EXPECT_EQ(Time::timeScale(), 0.0001f);

    // Cancelling does three things in one call: it restores the time scale, returns to the on-foot
    // panel and starts the money text, which was hidden until now.
    respawnPanel->OnButtonCancelClicked();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager->CompareActivePanel(PanelType::Game));
    EXPECT_TRUE(moneyText->gameObject()->activeSelf());
    EXPECT_EQ(moneyText->Text(), "- 150$");
}

}  // namespace uitest
