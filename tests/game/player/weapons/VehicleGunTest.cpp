// The guns mounted on the vehicles the player drives, and the aim of the guns NPCs hold.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"
#include "game/ai/framework/ITargetManager.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/SettingsManager.h"
#include "game/player/weapons/AimShot.h"
#include "game/player/weapons/PlayerGunHandle.h"
#include "game/player/weapons/WeaponController.h"
#include "game/vehicles/hub/IVehicleManager.h"
#include "tests/game/player/WeaponTest.h"

using namespace engine;

namespace weapontest {
namespace {

// The seat switch of a helicopter: active while the player flies it.
class TestHelicopterManager : public MonoBehaviour, public game::IVehicleManager {
public:
    game::VehicleType ManagedVehicleType() const override { return game::VehicleType::Helicopter; }
    bool ManagerActive() const override { return active; }
    // Starts false, so a mount has to stay silent until a test sets this by hand.
    bool active = false;
};

// Whom an NPC is after.
class TestTargets : public MonoBehaviour, public game::ITargetManager {
public:
    GameObject* GetTarget() override { return target.get(); }
    GameObject* GetVisibleTargetInRange() override { return target.get(); }
    // Answers both queries alike, so a target set here also counts as visible and in range. Null
    // stands for no target.
    Ref<GameObject> target;
};

// Runs the mounted guns through the real input path: a J key event becomes the touch button
// MiniGunButton, which the gun handle reads. Tests set the manager's flag and the button
// separately, then call Step to let both take effect.
class VehicleGunTest : public WeaponTest {
protected:
    VehicleGunTest() {
        // Registered before SetTag below gives this tag to the virtual target.
        runtime.settings().AddTag(game::Tags::VirtualTarget);
        if (game::GameSettings* settings = game::SettingsManager::GameSettings())
            settings->ControlMode = game::ControlMode::Touch;
        // Binds J to the on-screen button, so that the key events queued by Hold can stand in for
        // a finger.
        TouchInput::SetKeyBindings(
            *TouchKeyBindings::Parse(R"({"buttons": {"MiniGunButton": ["j"]}})", "vehicle gun bindings"));
        virtualTarget = Make("VirtualTarget");
        virtualTarget->SetTag(game::Tags::VirtualTarget);
        virtualTarget->transform()->SetPosition({0, 10, 20});
    }

    // A helicopter with its manager and a mount with one launcher, the mount made switched off.
    game::PlayerGunHandle* MakeMount() {
        helicopter = Make("Helicopter");
        manager = helicopter->AddComponent<TestHelicopterManager>();
        GameObject* mount = Make("Mount", helicopter);
        // The mount stays off until its launcher, controller and VehicleType are in place, because
        // the handle looks for its manager as soon as it is activated.
        mount->SetActive(false);
        launcher = MakeLauncher();
        // Passing false keeps the launcher's local pose instead of its world pose; the next line
        // then puts it exactly on the mount's origin.
        launcher->transform()->SetParent(mount->transform(), false);
        launcher->transform()->SetLocalPosition(Vector3::zero);
        mount->AddComponent<game::WeaponController>();
        auto* handle = mount->AddComponent<game::PlayerGunHandle>();
        handle->VehicleType = game::VehicleType::Helicopter;
        mount->SetActive(true);
        return handle;
    }
    void Hold(bool down) {
        // The event is only queued, so a Step must follow before the guns see the change. The key
        // then stays down until Hold(false).
        InputSystem::Of(runtime).Queue(down ? InputEvent::KeyDown(KeyCode::J)
                                            : InputEvent::KeyUp(KeyCode::J));
    }

    GameObject* virtualTarget;
    GameObject* helicopter = nullptr;
    TestHelicopterManager* manager = nullptr;
    game::WeaponLauncher* launcher = nullptr;
};

TEST_F(VehicleGunTest, TheMountFiresAtTheVirtualTargetOnlyWhileThePlayerFliesAndHoldsTheButton) {
    game::PlayerGunHandle* handle = MakeMount();
    ASSERT_NE(handle->Weapons(), nullptr);
    EXPECT_TRUE(handle->Weapons()->enabled());
    const int ammo = launcher->GetAmmo();
    Hold(true);
    Step(0.25f, 2);
    EXPECT_EQ(launcher->GetAmmo(), ammo);  // nobody flies it
    // The button is still held from before, so boarding alone is enough to start the fire; no new
    // press is needed.
    manager->active = true;
    Step(0.25f, 2);
    EXPECT_LT(launcher->GetAmmo(), ammo);
    const Vector3 toTarget =
        (virtualTarget->transform()->position() - handle->transform()->position()).normalized();
    // A dot product above 0.999 means the mount points within about 2.6 degrees of the target.
    EXPECT_GT(Vector3::Dot(handle->transform()->forward(), toTarget), 0.999f);
    Hold(false);
    // One step lets the release arrive before the ammo is read. From then on half a second must
    // pass without a shot.
    Step(0.25f);
    const int left = launcher->GetAmmo();
    Step(0.25f, 2);
    EXPECT_EQ(launcher->GetAmmo(), left);
    // The controller follows the handle.
    handle->SetEnabled(false);
    EXPECT_FALSE(handle->Weapons()->enabled());
}

TEST_F(VehicleGunTest, ALimitedMountTurnsNoFartherThanItsAngleFromRest) {
    game::PlayerGunHandle* handle = MakeMount();
    handle->limitFixAngle = true;
    manager->active = true;
    Hold(true);
    Step(0.25f);
    // Seen from the mount, the target at (0, 10, 20) lies atan(10 / 20), about 26.6 degrees, above
    // the rest direction. That is beyond the default limit of 5, so the turn stops at 5, and a
    // single step is enough to get there.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, handle->transform()->localRotation()), 5.0f, 0.01f);
    handle->maxFixAngle = 90.0f;  // the target is within reach: it points straight at it
    Step(0.25f);
    // The needed 26.6 degrees now fit under the limit, so the angle must stay clear of 90.
    EXPECT_LT(Quaternion::Angle(Quaternion::identity, handle->transform()->localRotation()), 90.0f);
}

TEST_F(VehicleGunTest, AMountWithoutItsManagerIsNamedAndNeverFires) {
    GameObject* mount = Make("Lonely Mount");
    mount->SetActive(false);
    auto* handle = mount->AddComponent<game::PlayerGunHandle>();
    handle->VehicleType = game::VehicleType::Tank;
    mount->SetActive(true);
    // The missing manager is reported once, during activation and before any Step, and the message
    // names the vehicle type.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_NE(log.Entries().back().message.find("Tank manager"), std::string::npos);
    Hold(true);
    // A frame with the button held has to run through on a mount that has neither a manager nor a
    // weapon controller.
    Step(0.25f);
}

TEST_F(VehicleGunTest, AnNpcGunAimsAboveItsHoldersTargetAndSpreadsWider) {
    GameObject* npc = Make("Gangster");
    npc->transform()->SetPosition({0, 0, 0});
    // The target source sits on a sibling of the gun under the NPC, so the aim has to search the
    // holder's hierarchy and not just its own object.
    auto* targets = Make("AI", npc)->AddComponent<TestTargets>();
    game::WeaponLauncher* gun = MakeLauncher();
    gun->transform()->SetParent(npc->transform(), false);
    GameObject* muzzle = Make("Muzzle", gun->gameObject());
    gun->MissileOuter.emplace_back(muzzle->transform());
    auto* aim = gun->gameObject()->AddComponent<game::AimShot>();
    GameObject* victim = Make("Victim");
    victim->transform()->SetPosition({10, 0, 0});
    targets->target = victim;
    // Read before the first Step, since the aim adds its 4 to the gun's spread during that step.
    const float spread = gun->Spread;
    Step(0.1f);
    EXPECT_FLOAT_EQ(gun->Spread, spread + 4.0f);
    EXPECT_EQ(aim->ProjectileOuter(), muzzle->transform());
    Step(0.1f, 3);  // past the 0.3 s of its aim's delay
    // The victim stands at (10, 0, 0) and the aim point is one unit above it, hence the y of 1.
    const Vector3 expected = (Vector3(10, 1, 0) - muzzle->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(muzzle->transform()->forward(), expected), 0.999f);
    // Without a target the muzzle keeps its direction.
    targets->target = nullptr;
    const Quaternion kept = muzzle->transform()->rotation();
    // Again longer than the aim's 0.3 s delay, so an update that still turned the muzzle would
    // show.
    Step(0.1f, 4);
    EXPECT_EQ(muzzle->transform()->rotation(), kept);
}

TEST_F(VehicleGunTest, APlayersGunHasNoNpcAim) {
    GameObject* player = Make("Player");
    // The tag sits on the gun's parent, and the aim must find it there, switch itself off and
    // leave the spread as it was.
    player->SetTag(game::Tags::Player);
    game::WeaponLauncher* gun = MakeLauncher();
    gun->transform()->SetParent(player->transform(), false);
    auto* aim = gun->gameObject()->AddComponent<game::AimShot>();
    const float spread = gun->Spread;
    Step(0.1f);
    EXPECT_FALSE(aim->enabled());
    EXPECT_FLOAT_EQ(gun->Spread, spread);
}

}  // namespace
}  // namespace weapontest
