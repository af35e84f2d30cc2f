// The tank's, the mech's and the airplane's HUD panels: the shared controls each shows and keeps, the tank's
// weapon buttons by what the tank carries, the mech's weapon switches (one per weapon group, the rest
// hidden), its technology button drawn as flight or transformation and the lift buttons only while it
// flies, and the airplane's reset button while it is stuck and its countdown outside the borders.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/touch/TouchButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/weapons/WeaponController.h"
#include "game/player/weapons/WeaponLauncher.h"
#include "game/ui/hud/AirplanePanel.h"
#include "game/ui/hud/MechPanel.h"
#include "game/ui/hud/TankPanel.h"
#include "game/ui/hud/WeaponSwitchControl.h"
#include "game/vehicles/aircraft/AirplaneController.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/TankDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "game/vehicles/mech/MechRoller.h"
#include "game/vehicles/tank/TankManager.h"
#include "tests/game/core/GameTest.h"

using namespace engine;
using game::PanelType;
using game::SharedGuiType;

namespace uitest {

// A driver seated by the test in the vehicle it is given.
template <typename Driver>
class SeatedDriver : public Driver {
public:
    // The seat is taken by writing the driver's own field, with none of its entering phases, so a
    // panel sees a vehicle without any event having been raised. The this-> is required because
    // the base is a template parameter and its members are not looked up otherwise.
    void Seat(game::VehicleComponents* vehicle) { this->vehicleComponents = vehicle; }
};

// Holds one player with a driver for each kind of vehicle and one HUD with the three panels under
// a common root. A test seats a driver with one of the SeatIn helpers, calls ShowPanel on the
// manager and then reads the active flags, texts and sprites. The vehicle has to be seated before
// the panel is shown, since the tank's weapons are read at that moment.
class CombatVehiclePanelsTest : public coretest::GameTest {
protected:
    // Runs once for the suite, before the first fixture object is constructed, so the types are
    // registered by the time the constructor adds components.
    static void SetUpTestSuite() { game::RegisterTypes(); }

    // The player and its drivers come first, then the HUD is built and wired between
    // BeginConstruction and EndConstruction, so the buttons, texts, sprites and roots are all
    // assigned before the closing call. The Step at the end runs one frame, and a test begins
    // after it.
    CombatVehiclePanelsTest() {
        GameObject* player = Make("Player");
        player->SetTag(game::Tags::Player);
        tankDriver = player->AddComponent<SeatedDriver<game::TankDriver>>();
        mechDriver = player->AddComponent<SeatedDriver<game::MechDriver>>();
        airplaneDriver = player->AddComponent<SeatedDriver<game::AirplaneDriver>>();

        runtime.BeginConstruction();
        GameObject* hud = Make("SharedGui");
        shared = hud->AddComponent<game::SharedGui>();
        // Each shared type gets an object of its own, named by its number. ShownTypes reads every
        // slot without a null check, so none may be left empty.
        for (SharedGuiType type : shared->AllTypes)
            shared->SetGuiObject(type, Make("Shared" + std::to_string(static_cast<int>(type)), hud));
        GameObject* root = Make("Panels");
        tank = Panel<game::TankPanel>("TankPanel", root);
        tank->minigunButton = Make("Minigun", tank->gameObject());
        tank->rocketsButton = Make("Rockets", tank->gameObject());
        mech = Panel<game::MechPanel>("MechPanel", root);
        mech->buttonFlyUp = Make("Up", mech->gameObject());
        mech->buttonFlyDown = Make("Down", mech->gameObject());
        mech->buttonTechnology = Make("Technology", mech->gameObject())->AddComponent<TouchButton>();
        // The two sprites are blank and differ by address alone, which is enough because the mech
        // test compares pointers.
        mech->ImageFly = std::make_shared<Sprite>();
        mech->ImageTransform = std::make_shared<Sprite>();
        // Three switches are one more than the largest number of weapon groups a test mounts, so
        // at least one is left over to be hidden. They are stored in creation order, and the mech
        // test expects group i on switches[i].
        for (int i = 0; i < 3; ++i) {
            GameObject* o = Make("Switch " + std::to_string(i), mech->gameObject());
            auto* control = o->AddComponent<game::WeaponSwitchControl>();
            control->textWeapon = o->AddComponent<Text>();
            switches.push_back(control);
        }
        airplane = Panel<game::AirplanePanel>("AirplanePanel", root);
        airplane->buttonReset = Make("Reset", airplane->gameObject());
        airplane->textWarning = Make("Warning", airplane->gameObject())->AddComponent<Text>();
        airplane->textCountdown = Make("Countdown", airplane->gameObject())->AddComponent<Text>();
        manager = Make("PanelsManager")->AddComponent<game::PanelsManager>();
        // The manager is given the common root and not the single panels, so a further panel for
        // these tests has to be made under the same root.
        manager->roots.push_back(root);
        runtime.EndConstruction();
        Step();
    }
    // The object is switched off before the component is added, so the panel is inactive from the
    // start and comes up when the manager shows it.
    template <typename T>
    T* Panel(const std::string& name, GameObject* root) {
        GameObject* o = Make(name, root);
        o->SetActive(false);
        return o->AddComponent<T>();
    }
    // Reads each object's own flag and keeps the order of AllTypes. The tests compare the result
    // with lists sorted by enum value, so AllTypes has to run in ascending order.
    std::vector<SharedGuiType> ShownTypes() const {
        std::vector<SharedGuiType> out;
        for (SharedGuiType type : shared->AllTypes)
            if (shared->GetGuiObject(type)->activeSelf())
                out.push_back(type);
        return out;
    }
    // A tank with the weapons asked for, the driver seated in it.
    void SeatInTank(bool minigun, bool rockets) {
        // Each call makes a further tank and moves the driver to it. The earlier tank stays in the
        // scene, but the driver no longer points to it.
        GameObject* o = Make("Tank");
        auto* vehicle = o->AddComponent<game::VehicleComponents>();
        // The link from the hub to the tank manager is set by hand, and the two weapon flags are
        // in place before the driver is seated.
        vehicle->tankManager = o->AddComponent<game::TankManager>();
        vehicle->tankManager->HasMinigun = minigun;
        vehicle->tankManager->HasRockets = rockets;
        tankDriver->Seat(vehicle);
    }
    // A mech with its technology and a weapon group on each of the named children, the driver seated in it.
    template <typename Technology>
    game::MechController* SeatInMech(std::initializer_list<const char*> groups) {
        // Technology is the component that tells the kinds of mech apart, MechJetpack or
        // MechRoller in the tests. The hub is added and seated last, when the controller and the
        // weapon groups are already on the mech.
        GameObject* o = Make("Mech");
        o->AddComponent<Technology>();
        auto* controller = o->AddComponent<game::MechController>();
        for (const char* name : groups) {
            // A group is a child with a WeaponController whose list has one entry, built from one
            // launcher on a grandchild. The launcher's gunName repeats the group's name, so
            // SeatInMech with "Guns" and "Rockets" should give switches that read "Guns" and
            // "Rockets".
            GameObject* group = Make(name, o);
            auto* weapons = group->AddComponent<game::WeaponController>();
            auto* launcher = Make(std::string(name) + " gun", group)->AddComponent<game::WeaponLauncher>();
            launcher->gunName = name;
            weapons->WeaponLists.emplace_back(launcher);
        }
        mechDriver->Seat(o->AddComponent<game::VehicleComponents>());
        return controller;
    }

    // An airplane, the driver seated in it.
    game::AirplaneController* SeatInAirplane() {
        GameObject* o = Make("Airplane");
        auto* controller = o->AddComponent<game::AirplaneController>();
        airplaneDriver->Seat(o->AddComponent<game::VehicleComponents>());
        return controller;
    }
    // True when the warning and the countdown are both switched on, and false as soon as either is
    // hidden.
    bool WarningShown() const {
        return airplane->textWarning->gameObject()->activeSelf() &&
               airplane->textCountdown->gameObject()->activeSelf();
    }

    SeatedDriver<game::TankDriver>* tankDriver;
    SeatedDriver<game::MechDriver>* mechDriver;
    SeatedDriver<game::AirplaneDriver>* airplaneDriver;
    game::AirplanePanel* airplane;
    game::SharedGui* shared;
    game::TankPanel* tank;
    game::MechPanel* mech;
    std::vector<game::WeaponSwitchControl*> switches;
    game::PanelsManager* manager;
};

using Types = std::vector<SharedGuiType>;

// Each panel is shown twice, from opposite starting states. From an all-hidden HUD, what appears
// is what the panel switches on; from an all-shown HUD, what remains is what it lists. The tank
// lists 13 controls and switches on 9, so its health, armor, energy and capacity displays are kept
// if present but never brought up. For the mech and the airplane the two sets are equal.
TEST_F(CombatVehiclePanelsTest, EachPanelShowsItsSharedControlsAndKeepsTheListedOnes) {
    // The order of listed matters, because it is compared directly with the panel's
    // sharedGuiTypes. The order of switchedOn is free, as a copy is sorted before the comparison.
    struct Case {
        PanelType type;
        Types listed;
        Types switchedOn;
    };
    const Case cases[] = {
        {PanelType::Tank,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::Crosshair, SharedGuiType::VehicleForwardButton, SharedGuiType::VehicleBackButton,
          SharedGuiType::SteerLeftButton, SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo,
          SharedGuiType::HealthInfo, SharedGuiType::ArmorInfo, SharedGuiType::EnergyInfo,
          SharedGuiType::CapacityInfo},
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::Crosshair, SharedGuiType::VehicleForwardButton, SharedGuiType::VehicleBackButton,
          SharedGuiType::SteerLeftButton, SharedGuiType::SteerRightButton, SharedGuiType::QuestInfo}},
        {PanelType::Mech,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::QuestInfo,
          SharedGuiType::HitIndicator},
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::QuestInfo,
          SharedGuiType::HitIndicator}},
        {PanelType::Airplane,
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::QuestInfo},
         {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton,
          SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::QuestInfo}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Going to Unknown first leaves the previous panel, so the shared controls are reset
        // between panels and the next ShowPanel is a real switch.
        manager->ShowPanel(PanelType::Unknown);
        for (SharedGuiType type : shared->AllTypes)
            shared->GetGuiObject(type)->SetActive(false);
        game::AbstractPanel* panel = manager->ShowPanel(c.type);
        // Stops the test here on a null panel, because the next line dereferences it.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->sharedGuiTypes, c.listed);
        Types on = c.switchedOn;
        std::sort(on.begin(), on.end());
        EXPECT_EQ(ShownTypes(), on);
        // With everything shown, the listed ones stay: the health and the other bars go in the mech.
        manager->ShowPanel(PanelType::Unknown);
        for (SharedGuiType type : shared->AllTypes)
            shared->GetGuiObject(type)->SetActive(true);
        manager->ShowPanel(c.type);
        Types listed = c.listed;
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(ShownTypes(), listed);
    }
}

// The weapons are asked once as the panel shows: a tank without a minigun hides its button for the ride.
TEST_F(CombatVehiclePanelsTest, TheTankPanelShowsTheButtonsOfTheWeaponsTheTankCarries) {
    // Rockets without a minigun first, then a second tank with the reverse, so each button is seen
    // in both states.
    SeatInTank(false, true);
    manager->ShowPanel(PanelType::Tank);
    EXPECT_FALSE(tank->minigunButton->activeSelf());
    EXPECT_TRUE(tank->rocketsButton->activeSelf());
    SeatInTank(true, false);
    Step();
    EXPECT_FALSE(tank->minigunButton->activeSelf()) << "asked only when the panel is shown";
    // Leaving the tank panel and coming back makes a new showing, and that is when the second
    // tank's weapons are read. This fixture builds no Game panel; the type serves here as a way
    // out.
    manager->ShowPanel(PanelType::Game);
    manager->ShowPanel(PanelType::Tank);
    EXPECT_TRUE(tank->minigunButton->activeSelf());
    EXPECT_FALSE(tank->rocketsButton->activeSelf());
}

// Two weapon groups and three switches: the third hides; a flying mech draws its button as flight and shows
// the lift buttons, a rolling one as transformation and never does.
TEST_F(CombatVehiclePanelsTest, TheMechPanelSwitchesEachWeaponGroupAndDrawsItsTechnology) {
    // The two groups take switches 0 and 1 in the order given, and switch 2 has no group left.
    SeatInMech<game::MechJetpack>({"Guns", "Rockets"});
    manager->ShowPanel(PanelType::Mech);
    EXPECT_TRUE(switches[0]->gameObject()->activeSelf());
    EXPECT_EQ(switches[0]->textWeapon->text(), "Guns");
    EXPECT_EQ(switches[1]->textWeapon->text(), "Rockets");
    EXPECT_FALSE(switches[2]->gameObject()->activeSelf());
    // The technology sprite is set for both button states, so pressing the button does not change
    // its picture.
    EXPECT_EQ(mech->buttonTechnology->normalSprite(), mech->ImageFly.get());
    EXPECT_EQ(mech->buttonTechnology->pressedSprite(), mech->ImageFly.get());
    EXPECT_FALSE(mech->buttonFlyUp->activeSelf()) << "on the ground";

    // The second mech has a single group, so switch 1, in use for the first mech, has to be hidden
    // again and not left with its old text.
    SeatInMech<game::MechRoller>({"Guns"});
    manager->ShowPanel(PanelType::Game);
    manager->ShowPanel(PanelType::Mech);
    EXPECT_FALSE(switches[1]->gameObject()->activeSelf());
    EXPECT_EQ(mech->buttonTechnology->normalSprite(), mech->ImageTransform.get());
    // Three more frames let the panel's per-frame work run, and the lift buttons still have to
    // stay hidden for a mech that rolls.
    Step(0.02f, 3);
    EXPECT_FALSE(mech->buttonFlyUp->activeSelf());
    EXPECT_FALSE(mech->buttonFlyDown->activeSelf());
}

// The border checker's countdown: shown at once, counted down on game time in whole seconds ("00"),
// hidden when the plane is back; one that arrives while the panel is hidden is kept for when it shows.
TEST_F(CombatVehiclePanelsTest, TheAirplanePanelCountsDownOutsideTheBordersAndOffersTheResetWhenStuck) {
    game::AirplaneController* plane = SeatInAirplane();
    manager->ShowPanel(PanelType::Airplane);
    // The panel finds the controller by way of the seated driver; the test hands it nothing
    // directly.
    EXPECT_EQ(airplane->Controller(), plane);
    EXPECT_FALSE(WarningShown());
    EXPECT_FALSE(airplane->buttonReset->activeSelf());
    // The flag is set straight on the controller, and the reset button follows it in the next
    // frame, both on and off.
    plane->IsStucked = true;
    Step(0.1f);
    EXPECT_TRUE(airplane->buttonReset->activeSelf());
    plane->IsStucked = false;
    Step(0.1f);
    EXPECT_FALSE(airplane->buttonReset->activeSelf());

    // The message carries the seconds allowed outside. After one frame of 0.1 s about 9.9 s are
    // left, which still reads "10".
    game::ServiceLocator::SendMessage(game::MessageID::Airplane::BorderLeave, nullptr, 10.0f);
    Step(0.1f);
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(airplane->textCountdown->text(), "10");
    Step(0.1f, 3);
    EXPECT_EQ(airplane->textCountdown->text(), "10") << "9.6 s left";
    // Two more frames bring the total to 0.6 s, so 9.4 s are left. The text rounds to the nearest
    // second and pads to two digits, which gives "09".
    Step(0.1f, 2);
    EXPECT_EQ(airplane->textCountdown->text(), "09");
    game::ServiceLocator::SendMessage(game::MessageID::Airplane::BorderEnter, nullptr);
    Step(0.1f);
    EXPECT_FALSE(WarningShown());

    // Calls the panel directly to pin the rounding: 9.6 gives "10", 12.2 gives "12", and 0.4 gives
    // "00" with the warning still up. Only the first element names its type, and the braced ones
    // after it become the same pair.
    for (auto [seconds, shown] : {std::pair{9.6f, "10"}, {0.4f, "00"}, {12.2f, "12"}}) {
        airplane->ShowWarning(seconds);
        EXPECT_EQ(airplane->textCountdown->text(), shown) << seconds;
        EXPECT_TRUE(WarningShown());
    }
    // Zero seconds is the value that hides the warning, unlike 0.4, which also rounds to zero but
    // keeps it on screen.
    airplane->ShowWarning(0.0f);
    EXPECT_FALSE(WarningShown());

    // The message is sent between hiding the panel and showing it again, so the panel has to
    // receive it while its object is inactive.
    manager->ShowPanel(PanelType::Game);
    game::ServiceLocator::SendMessage(game::MessageID::Airplane::BorderLeave, nullptr, 10.0f);
    manager->ShowPanel(PanelType::Airplane);
    Step(0.1f);
    EXPECT_TRUE(WarningShown());
}

}  // namespace uitest
