// Playtests of the vehicles only the player drives, in the generated city: he boards the tank parked on the
// park's lawn, drives it, its turret turns to his aim and its shell destroys the sedan parked in front of
// it; he walks the jetpack mech, flies it and lands with the shock wave; he rolls the roller mech; he takes
// the helicopter off its helipad at the city's edge, flies it 200 m and lands it; he switches the mech to
// its beam and burns a man with it.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/player/exotic/BeamWeapon.h"
#include "game/player/powers/Ability.h"
#include "game/player/weapons/VirtualTarget.h"
#include "game/player/weapons/WeaponController.h"
#include "game/ui/hud/MechPanel.h"
#include "game/ui/hud/WeaponSwitchControl.h"
#include "game/vehicles/aircraft/HelicopterManager.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/TankDriver.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "game/vehicles/mech/MechRoller.h"
#include "game/vehicles/tank/TankManager.h"
#include "game/vehicles/tank/TankTowerControl.h"
#include "tests/game/content/CityGameScene.h"

namespace contenttest {
namespace {

using engine::KeyCode;
using engine::Vector3;

class CityCombatVehiclesTest : public CityGameScene {
protected:
    CityCombatVehiclesTest() {
        engine::TouchInput::SetKeyBindings(
            *engine::TouchKeyBindings::Parse(R"({
            "axes": {"Horizontal": {"negative": "left", "positive": "right"},
                     "Vertical": {"negative": "down", "positive": "up"},
                     "HorizontalJoystick": {"negative": "a", "positive": "d"},
                     "VerticalJoystick": {"negative": "s", "positive": "w"}},
            "buttons": {"VehicleButton": ["f"], "VehicleForwardButton": ["w"], "VehicleBackButton": ["s"],
                        "SteerLeftButton": ["a"], "SteerRightButton": ["d"], "TankRockets": ["j"],
                        "MechTechnologyButton": ["v"], "MechFlyUpButton": ["u"], "MechPrimaryAttack": ["k"]}})",
                                             "combat vehicle playtest bindings"));
        player = engine::GameObject::FindWithTag("Player");
    }
    game::VehicleComponents* Vehicle(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        return o ? o->GetComponent<game::VehicleComponents>() : nullptr;
    }
    // The player walks up to the vehicle's handle (put there) and presses the vehicle button.
    void Board(game::VehicleComponents* vehicle) {
        const Vector3 handle = vehicle->handleTrigger->transform()->position();
        player->transform()->SetPosition({handle.x, 0.17f, handle.z});
        Step(0.02f, 10);
        Tap(KeyCode::F);
    }
    // His dog, left behind, goes away 4 s after he got in; until then it walks to its spot beside him and
    // shoves a light vehicle about.
    void WaitForTheDogToGo() { Step(0.02f, 215); }
    void Key(KeyCode key, bool down) {
        engine::InputSystem::Of(runtime).Queue(down ? engine::InputEvent::KeyDown(key)
                                                    : engine::InputEvent::KeyUp(key));
    }
    void Tap(KeyCode key) {
        Key(key, true);
        Step(0.02f);
        Key(key, false);
        Step(0.02f);
    }
    void Hold(KeyCode key, float seconds) {
        Key(key, true);
        Step(0.02f, static_cast<int>(seconds / 0.02f));
        Key(key, false);
        Step(0.02f);
    }

    static float Horizontal(const Vector3& v) { return Vector3(v.x, 0, v.z).magnitude(); }

    engine::GameObject* player = nullptr;
};

TEST_F(CityCombatVehiclesTest, TheTankTurnsItsTurretToTheAimItsShellDestroysTheParkedSedanAndItDrives) {
    game::VehicleComponents* tank = Vehicle("Tank");
    game::VehicleComponents* sedan = Vehicle("Parked Sedan");
    ASSERT_TRUE(tank && sedan && player);
    Step(0.02f, 50);
    Board(tank);
    auto* driver = player->GetComponent<game::TankDriver>();
    ASSERT_TRUE(driver->Running());
    EXPECT_TRUE(tank->tankManager->Active);

    // The turret turns to where the player looks.
    auto* tower = tank->GetComponentInChildren<game::TankTowerControl>();
    Hold(KeyCode::RightArrow, 0.5f);
    float turned = tower->tower->localEulerAngles().y;
    turned = turned > 180.0f ? turned - 360.0f : turned;
    EXPECT_GT(std::abs(turned), 5.0f);
    EXPECT_LT(std::abs(turned), 90.0f);
    Step(0.02f, 100);

    // The crosshair onto the sedan across the lawn, holding the look keys as a player would, and one shell.
    auto* aim = engine::FindObjectOfType<game::VirtualTarget>();
    ASSERT_NE(aim, nullptr);
    bool onTarget = false;
    KeyCode held = KeyCode::None;
    for (int i = 0; i < 300 && !onTarget; ++i) {
        // On the car (its body or the handle zones beside it) below its roof.
        const engine::Collider* hit = aim->Hitting() ? aim->Hit().collider() : nullptr;
        const bool onCar = hit && hit->transform()->root() == sedan->transform();
        onTarget = onCar && aim->transform()->position().y < 1.3f;
        const Vector3 to = aim->transform()->position() - sedan->transform()->position();
        const float across = Vector3::Dot(to, tank->transform()->right());
        const float along = Vector3::Dot(to, tank->transform()->forward());
        const KeyCode key = onTarget ? KeyCode::None
                            : std::abs(across) >= 1.0f
                                ? (across > 0 ? KeyCode::LeftArrow : KeyCode::RightArrow)
                            : onCar || along > 0 ? KeyCode::DownArrow
                                                 : KeyCode::UpArrow;
        if (key != held) {
            if (held != KeyCode::None)
                Key(held, false);
            if (key != KeyCode::None)
                Key(key, true);
            held = key;
        }
        Step(0.02f);
    }
    ASSERT_TRUE(onTarget) << "the crosshair could not be put on the sedan";
    engine::Ref<engine::GameObject> sedanObject = sedan->gameObject();
    Tap(KeyCode::J);
    Step(0.02f, 100);
    EXPECT_FALSE(sedanObject) << "the sedan blew up";
    EXPECT_NE(engine::GameObject::Find("SedanWreck(Clone)"), nullptr);

    // Ahead on the pedal and round to the right on the spot.
    const Vector3 start = tank->transform()->position();
    Hold(KeyCode::W, 1.0f);
    Step(0.02f, 50);
    EXPECT_GT((tank->transform()->position() - start).magnitude(), 4.0f);
    const float yaw = tank->transform()->eulerAngles().y;
    Hold(KeyCode::D, 1.5f);
    Step(0.02f, 50);
    EXPECT_GT(tank->transform()->eulerAngles().y - yaw, 15.0f);
    EXPECT_GT(Vector3::Dot(tank->transform()->up(), Vector3::up), 0.99f) << "it stays on its tracks";
}

TEST_F(CityCombatVehiclesTest, TheMechWalksFliesItsJetpackAndLandsWithItsShockWave) {
    game::VehicleComponents* mech = Vehicle("Mech");
    ASSERT_TRUE(mech && player);
    Step(0.02f, 50);
    Board(mech);
    ASSERT_TRUE(player->GetComponent<game::MechDriver>()->Running());
    WaitForTheDogToGo();
    auto* controller = mech->GetComponent<game::MechController>();
    auto* jetpack = mech->GetComponent<game::MechJetpack>();
    ASSERT_TRUE(controller && jetpack);

    const Vector3 start = mech->transform()->position();
    Hold(KeyCode::W, 1.5f);
    EXPECT_GT((mech->transform()->position() - start).magnitude(), 3.0f)
        << "it walks where the stick points (people may cross its way)";

    Tap(KeyCode::V);
    float highest = 0;
    bool flew = false;
    bool shockWave = false;
    for (int i = 0; i < 500 && jetpack->State() != game::JetpackState::None; ++i) {
        Step(0.02f);
        highest = std::max(highest, mech->transform()->position().y);
        flew = flew || jetpack->IsFlying();
    }
    shockWave = controller->ShockWave() && controller->ShockWave()->IsRunning();
    EXPECT_TRUE(flew);
    EXPECT_GT(highest, start.y + 2.0f);
    EXPECT_EQ(jetpack->State(), game::JetpackState::None) << "it landed";
    EXPECT_TRUE(shockWave) << "with its shock wave";
    EXPECT_LT(mech->transform()->position().y, start.y + 1.0f);
}

TEST_F(CityCombatVehiclesTest, TheRollerMechFoldsItsLegsAndRollsFast) {
    game::VehicleComponents* mech = Vehicle("RollerMech");
    ASSERT_TRUE(mech && player);
    Step(0.02f, 50);
    Board(mech);
    WaitForTheDogToGo();
    auto* roller = mech->GetComponent<game::MechRoller>();
    ASSERT_NE(roller, nullptr);
    Tap(KeyCode::V);
    Step(0.02f, 60);
    EXPECT_EQ(roller->GetState(), game::MechRollerState::Activated);
    const Vector3 start = mech->transform()->position();
    Hold(KeyCode::W, 1.0f);
    EXPECT_GT((mech->transform()->position() - start).magnitude(), 4.0f)
        << "it rolls (people may cross its way)";
}

TEST_F(CityCombatVehiclesTest, TheHelicopterTakesOffClimbsToFiftyMetresFlies200MetresAndLands) {
    game::VehicleComponents* helicopter = Vehicle("Helicopter");
    ASSERT_TRUE(helicopter && player);
    auto* manager = helicopter->helicopterManager.get();
    ASSERT_NE(manager, nullptr);
    Step(0.02f, 50);
    const Vector3 pad = helicopter->transform()->position();
    Board(helicopter);
    auto* driver = player->GetComponent<game::HelicopterDriver>();
    ASSERT_TRUE(driver->Running());
    EXPECT_TRUE(manager->active);

    // Straight up to 50 m with the controls off; no landing while it climbs.
    Step(0.02f, 50);
    EXPECT_TRUE(manager->Raising());
    EXPECT_FALSE(driver->CanLand());
    Tap(KeyCode::F);
    EXPECT_TRUE(manager->active) << "the vehicle button does nothing while it cannot land";
    EXPECT_TRUE(Until([&] { return !manager->Raising(); }, 12.0f));
    EXPECT_NEAR(helicopter->transform()->position().y, 50.0f, 0.5f);
    EXPECT_NEAR((helicopter->transform()->position() - pad).x, 0.0f, 0.5f) << "straight up";
    EXPECT_FALSE(driver->CanLand()) << "no ground within 30 m below";

    // Ahead on the stick, level, to 200 m from the pad; then nose down with the climb lever.
    Key(KeyCode::W, true);
    EXPECT_TRUE(Until([&] { return Horizontal(helicopter->transform()->position() - pad) > 200.0f; }, 20.0f));
    EXPECT_NEAR(helicopter->transform()->position().y, 50.0f, 2.0f) << "level flight holds its height";
    Key(KeyCode::DownArrow, true);
    EXPECT_TRUE(Until([&] { return driver->CanLand(); }, 10.0f));
    Key(KeyCode::DownArrow, false);
    Key(KeyCode::W, false);
    Step(0.02f, 25);

    // Down on the vehicle button; 3 s later it is off on the ground and he is out.
    Tap(KeyCode::F);
    EXPECT_TRUE(manager->Landing());
    EXPECT_TRUE(Until([&] { return !driver->Running(); }, 4.0f));
    EXPECT_FALSE(manager->active);
    EXPECT_LT(helicopter->transform()->position().y, 1.0f) << "on the ground";
    EXPECT_GT(Horizontal(helicopter->transform()->position() - pad), 200.0f);
    Step(0.02f, 50);
    EXPECT_LT(player->transform()->position().y, 2.5f);
}

// In the mech the panel's weapon switch goes from the minigun to the beam; held, the fire button keeps the
// beam on and it burns the man who stands in it; released, it goes off.
TEST_F(CityCombatVehiclesTest, TheMechSwitchesToItsBeamAndBurnsAManInIt) {
    game::VehicleComponents* mech = Vehicle("Mech");
    ASSERT_TRUE(mech && player);
    Step(0.02f, 50);
    Board(mech);
    ASSERT_TRUE(player->GetComponent<game::MechDriver>()->Running());
    WaitForTheDogToGo();
    game::WeaponSwitchControl* weaponSwitch = nullptr;
    for (game::WeaponSwitchControl* control : engine::FindObjectsOfType<game::WeaponSwitchControl>())
        if (control->GetComponentInParent<game::MechPanel>())
            weaponSwitch = control;
    ASSERT_NE(weaponSwitch, nullptr) << "the mech panel shows its weapon group";
    weaponSwitch->buttonNext->onClick.Invoke();
    EXPECT_EQ(weaponSwitch->textWeapon->text(), "Beam");
    auto* mount = mech->GetComponentInChildren<game::WeaponController>();
    auto* beam = dynamic_cast<game::BeamWeapon*>(mount->GetCurrentWeapon());
    ASSERT_NE(beam, nullptr);

    Key(KeyCode::K, true);
    Step(0.02f, 5);
    EXPECT_TRUE(beam->IsActive());
    // A man put in the beam 10 m out.
    game::Health* man = nullptr;
    for (game::Health* health : engine::FindObjectsOfType<game::Health>())
        if (health->gameObject()->CompareTag(game::Tags::Enemy) &&
            health->gameObject()->name().starts_with("Pedestrian"))
            man = health;
    ASSERT_NE(man, nullptr);
    const engine::Transform* ray = beam->beam->transform();
    man->transform()->SetPosition(ray->position() + ray->forward() * 10.0f + Vector3(0, -0.9f, 0));
    Step(0.02f, 10);
    Key(KeyCode::K, false);
    EXPECT_LT(man->GetCurrentHealth(), 1.0f) << "the beam burns him";
    Step(0.02f, 10);
    EXPECT_FALSE(beam->IsActive()) << "off once the button is let go";
    EXPECT_FALSE(beam->beam->activeSelf());
}

}  // namespace
}  // namespace contenttest
