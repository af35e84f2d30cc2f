// The player's guns: switching among the bought ones, throwables, the shield putting the gun away, the gun
// module following the selection, pick-ups, the saves kept in step, the catalogue and the pick-up factory.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/settings/PrefabsContainer.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/throwables/StickyRocketController.h"
#include "game/player/weapons/CollectableGunLoad.h"
#include "game/player/weapons/CollectableGunLoadFactory.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/GunPrefabsScriptableObject.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/player/weapons/WeaponLauncher.h"
#include "game/ui/hud/PlayerGunBar.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;
using game::GunType;

namespace weapontest {
namespace {

// Replaces the two answers the inventory depends on with flags: being activated puts the gun away,
// while blocking movement refuses a switch.
class FakeShield : public game::MagicShield {
public:
    bool activated = false;
    bool blocked = false;
    bool Activated() override { return activated; }
    bool IsMovementBlocked() override { return blocked; }
};

class InventoryTest : public playertest::PlayerScene {
protected:
    // The test framework calls this once, before the first fixture of the suite is constructed.
    static void SetUpTestSuite() { game::RegisterTypes(); }
    InventoryTest() { Make("Pool")->AddComponent<game::SmartPooler>(); }

    // Marks the guns as bought before the player exists, so the inventory starts with them. Saved
    // ammunition must likewise be set before this call if it is to reach the guns at creation. The
    // inventory and shot pointers are null until then, so Weapon may be used only afterwards.
    void Create(std::initializer_list<GunType> bought) {
        for (GunType type : bought)
            Save(type)->buyed = true;
        CreatePlayer();
        inventory = model()->WeaponInventory();
        shot = model()->ShotController();
        Step(0.05f);
    }
    game::GunSaveEntity* Save(GunType type) { return saves->PlayerSave()->GetGunSave(type); }
    game::IWeapon* Weapon(GunType type) { return shot->GetWeapon(type); }
    // Builds the path of one saved value, such as "SaveRoot>playerSave>Gun@Pistol|Param:ammo".
    // Reading the store through it shows what was really written, where Save shows just the entry
    // in memory.
    static std::string Key(GunType type, const char* param) {
        return "SaveRoot>playerSave>Gun@" + game::GunTypeName(type) + "|Param:" + param;
    }

    game::WeaponInventory* inventory = nullptr;
    game::ShotController* shot = nullptr;
};

TEST_F(InventoryTest, SwitchingWalksTheBoughtGunsAndBareHands) {
    Create({GunType::Pistol, GunType::Shotgun});
    shot->gunType = GunType::Pistol;
    std::vector<GunType> forward;
    // Bare hands, the Unknown type, are one stop in the round: three switches from the pistol pass
    // the shotgun and bare hands and come back to the pistol.
    for (int i = 0; i < 3; ++i) {
        inventory->SwitchGun();
        forward.push_back(shot->gunType);
    }
    EXPECT_EQ(forward, (std::vector<GunType>{GunType::Shotgun, GunType::Unknown, GunType::Pistol}));
    // From the pistol, the first gun, the way back leads to bare hands and then to the last gun,
    // the reverse of the round above.
    inventory->SwitchGunBack();
    EXPECT_EQ(shot->gunType, GunType::Unknown);
    inventory->SwitchGunBack();
    EXPECT_EQ(shot->gunType, GunType::Shotgun);
    Save(GunType::Shotgun)->buyed = false;  // a gun no longer bought: on to bare hands, back to the last
    inventory->SwitchGun();
    EXPECT_EQ(shot->gunType, GunType::Unknown);
    shot->gunType = GunType::Shotgun;
    inventory->SwitchGunBack();
    EXPECT_EQ(shot->gunType, GunType::Pistol);
}

TEST_F(InventoryTest, WithNothingBoughtBothDirectionsGiveBareHands) {
    // With no guns the round has a single stop, so both directions must end there rather than look
    // for a gun that does not exist.
    Create({});
    inventory->SwitchGun();
    EXPECT_EQ(shot->gunType, GunType::Unknown);
    inventory->SwitchGunBack();
    EXPECT_EQ(shot->gunType, GunType::Unknown);
}

TEST_F(InventoryTest, TheShieldPutsTheGunAwayAndGivesItBack) {
    Save(GunType::Carbine)->buyed = true;
    GameObject* player = CreatePlayer();
    // The player comes with a shield of its own. It has to go first, or a lookup by the base type
    // could find it instead of the fake.
    Object::DestroyImmediate(player->GetComponent<game::MagicShield>());
    auto* own = player->AddComponent<FakeShield>();
    // The inventory looked for its shield at creation: give it a fresh inventory that finds this one.
    Object::DestroyImmediate(player->GetComponent<game::WeaponInventory>());
    inventory = player->AddComponent<game::WeaponInventory>();
    shot = player->GetComponent<game::ShotController>();
    shot->gunType = GunType::Carbine;
    Step(0.05f);
    own->blocked = true;
    inventory->SwitchGun();
    EXPECT_EQ(shot->gunType, GunType::Carbine);  // refused while the shield holds the player
    own->blocked = false;
    // The shield is noticed during a step, not when the flag changes. The carbine must be
    // remembered while the hands are empty, because nothing selects it again before the last
    // check.
    own->activated = true;
    Step(0.05f);
    EXPECT_EQ(shot->gunType, GunType::Unknown);
    own->activated = false;
    Step(0.05f);
    EXPECT_EQ(shot->gunType, GunType::Carbine);
}

TEST_F(InventoryTest, TheGunModuleFollowsTheSelectionAndShowsOnlyTheSelectedGun) {
    Create({GunType::Pistol, GunType::Qk47});
    // Guns are present but bare hands are selected, so the module must not run yet.
    ASSERT_TRUE(shot->HasGuns());
    EXPECT_FALSE(shot->Running());
    inventory->SwitchGun();
    Step(0.05f, 2);
    EXPECT_TRUE(shot->Running());
    EXPECT_TRUE(Weapon(GunType::Pistol)->GetGameObject()->activeSelf());
    EXPECT_FALSE(Weapon(GunType::Qk47)->GetGameObject()->activeSelf());
    // Half a second gives the arm layer time to blend in; its weight is expected to be full only
    // after this.
    Step(0.5f);
    EXPECT_FLOAT_EQ(model()->GameObject()->GetComponent<game::PlayerAnimatorHandler>()->TorsoGunLayerWeight(),
                    1.0f);
    inventory->SwitchGun();
    Step(0.05f, 2);
    EXPECT_TRUE(Weapon(GunType::Qk47)->GetGameObject()->activeSelf());
    EXPECT_FALSE(Weapon(GunType::Pistol)->GetGameObject()->activeSelf());
    // The third switch leads past the last gun to bare hands, which stops the module and hides the
    // gun that was in hand.
    inventory->SwitchGun();
    Step(0.05f);
    EXPECT_FALSE(shot->Running());
    EXPECT_FALSE(Weapon(GunType::Qk47)->GetGameObject()->activeSelf());
}

// The HUD's gun line: the bare hands' text, then the gun in hand with its loaded and reserve rounds.
TEST_F(InventoryTest, TheGunLineShowsTheGunInHandAndItsRounds) {
    Save(GunType::Pistol)->ammo = 7;
    Save(GunType::Pistol)->ammoReserve = 30;
    Create({GunType::Pistol});
    GameObject* line = Make("GunLine");
    auto* text = line->AddComponent<Text>();
    line->AddComponent<game::PlayerGunBar>();
    Step(0.05f);
    EXPECT_EQ(text->text(), game::LocalizationManager::Instance().GetText(4007));
    inventory->SwitchGun();
    // The line is refreshed during the steps after the switch; it then reads the name, 7 loaded
    // rounds and 30 in reserve.
    Step(0.05f, 2);
    EXPECT_EQ(text->text(), "Pistol 7/30");
}

TEST_F(InventoryTest, TheSavedAmmunitionReachesTheGunsAndTheGunsReachTheSaves) {
    Save(GunType::Pistol)->ammo = 7;
    Save(GunType::Pistol)->ammoReserve = 30;
    Create({GunType::Pistol});
    EXPECT_EQ(Weapon(GunType::Pistol)->GetAmmo(), 7);
    EXPECT_EQ(Weapon(GunType::Pistol)->GetAmmoReserve(), 30);

    // A purchase reaches the gun through the save's event.
    Save(GunType::Pistol)->ammoReserve = 60;
    // Changing the field alone does not tell the gun; Save(true) raises the event that carries the
    // 60 over.
    Save(GunType::Pistol)->Save(true);
    EXPECT_EQ(Weapon(GunType::Pistol)->GetAmmoReserve(), 60);

    // The gun's rounds reach the store within 2.4 seconds.
    Weapon(GunType::Pistol)->SetAmmo(3);
    // One second after the change the store still holds 7, since rounds are written with a delay
    // and not on each change. Six more frames make 2.5 s, past the limit, and the 3 has arrived.
    Step(0.25f, 4);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Pistol, "ammo")), 7);
    Step(0.25f, 6);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Pistol, "ammo")), 3);
    // A gun not bought is never written.
    Weapon(GunType::Qk47)->SetAmmo(1);
    // 2.5 s again, so a write would have happened by now if the gun were bought; the missing key
    // shows that it was skipped.
    Step(0.25f, 10);
    EXPECT_FALSE(PlayerPrefs::HasKey(Key(GunType::Qk47, "ammo")));
}

TEST_F(InventoryTest, PickUpsAddToABoughtGunAndBuyAnotherWithExactlyTheirLoad) {
    Create({GunType::Qk47});
    int ammoEvents = 0, weaponEvents = 0;
    inventory->OnCollectAmmo.Add(game::GunLoadEventHandler::Handler(
        inventory, [&](const game::GunLoad&, game::IWeapon*) { ++ammoEvents; }));
    inventory->OnCollectWeapon.Add(game::GunLoadEventHandler::Handler(
        inventory, [&](const game::GunLoad&, game::IWeapon*) { ++weaponEvents; }));
    game::IWeapon* qk = Weapon(GunType::Qk47);
    qk->SetAmmo(5);
    qk->SetAmmoReserve(10);
    // For a gun already owned both amounts go to the reserve: 10 + 30 + 60 = 100. The 5 loaded
    // rounds stay as they are.
    inventory->AddLoad({GunType::Qk47, 30, 60});
    EXPECT_EQ(qk->GetAmmo(), 5);
    EXPECT_EQ(qk->GetAmmoReserve(), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Qk47, "ammoReserve")), 100);
    EXPECT_EQ(ammoEvents, 1);
    // A reserve near the int maximum (a saved value) stops there.
    qk->SetAmmoReserve(std::numeric_limits<int>::max() - 50);
    inventory->AddLoad({GunType::Qk47, 30, 60});
    EXPECT_EQ(qk->GetAmmoReserve(), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Qk47, "ammoReserve")), std::numeric_limits<int>::max());

    // The shotgun is not owned, so the load is not pooled into the reserve: 8 go into the gun and
    // 16 into its reserve, and the purchase is stored at once.
    inventory->AddLoad({GunType::Shotgun, 8, 16});
    EXPECT_TRUE(Save(GunType::Shotgun)->buyed);
    EXPECT_EQ(Weapon(GunType::Shotgun)->GetAmmo(), 8);
    EXPECT_EQ(Weapon(GunType::Shotgun)->GetAmmoReserve(), 16);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Shotgun, "buyed")), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Shotgun, "ammo")), 8);
    EXPECT_EQ(weaponEvents, 1);
    EXPECT_EQ(shot->gunType, GunType::Unknown);  // the selection stays

    // Buying with a load equal to the stale saved amounts still writes the purchase.
    Save(GunType::Revolver)->ammo = 6;
    Save(GunType::Revolver)->ammoReserve = 18;
    // Gun and save agree on 6 and 18 before the pick-up, so the amounts show no change. The write
    // must not depend on such a difference, or the purchase would be lost.
    Weapon(GunType::Revolver)->SetAmmo(6);
    Weapon(GunType::Revolver)->SetAmmoReserve(18);
    inventory->AddLoad({GunType::Revolver, 6, 18});
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Revolver, "buyed")), 1);
}

TEST_F(InventoryTest, WalkingOverAPickUpCollectsItOnce) {
    Create({GunType::Pistol});
    game::IWeapon* pistol = Weapon(GunType::Pistol);
    // Remembered first, because the check is on the increase: the template's 12 and 36 both go to
    // the reserve, 48 in total.
    const int reserve = pistol->GetAmmoReserve();
    auto* prefab = Resources::Load<GameObject>("Weapons/Pickups/PistolAmmo");
    ASSERT_NE(prefab, nullptr);
    GameObject* pickUp = Instantiate(prefab, Vector3(0, 0.5f, 0), Quaternion::identity);
    int collected = 0;
    pickUp->GetComponent<game::CollectableGunLoad>()->Collected.Add(
        game::Delegate<game::CollectableItem*>(pickUp, [&](game::CollectableItem*) { ++collected; }));
    // The overlap lasts through these physics steps, and the object may still exist during them,
    // so the pick-up itself has to make sure that it is collected just once.
    Step(0.1f);  // several physics steps in one frame
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(pistol->GetAmmoReserve(), reserve + 12 + 36);
    Step(0.05f);
    EXPECT_TRUE(FindObjectsOfType<game::CollectableGunLoad>(true).empty());
}

TEST_F(InventoryTest, ThrowablesSkipEmptyOnesAndTheEmptyCurrentOneIsSwitchedAway) {
    Save(GunType::Grenade)->ammo = 0;
    Save(GunType::Molotov)->ammo = 2;
    Create({});
    auto* grenades = model()->GameObject()->GetComponent<game::GrenadeThrowController>();
    // The grenade has no ammunition, so the switch passes over it and ends on the molotov.
    inventory->SwitchGrenade();
    EXPECT_EQ(grenades->grenadeType, GunType::Molotov);
    Save(GunType::Grenade)->ammo = 1;
    inventory->SwitchGrenade();  // after the last: round to the first with ammunition
    EXPECT_EQ(grenades->grenadeType, GunType::Grenade);
    grenades->grenadeType = GunType::Molotov;
    // With both counts at zero there is nothing to change to, so the next step leaves no throwable
    // selected.
    Save(GunType::Molotov)->ammo = 0;
    Save(GunType::Grenade)->ammo = 0;
    Step(0.05f);
    EXPECT_EQ(grenades->grenadeType, GunType::Unknown);
}

// Throwables and sticky rockets have no gun: a pick-up adds to their count in the save, written at once,
// and a throwable picked up with none in hand becomes the one thrown.
TEST_F(InventoryTest, ThrowablePickUpsAddToTheirCountAndFillAnEmptyHand) {
    Save(GunType::Grenade)->ammo = 0;
    Save(GunType::Molotov)->ammo = 0;
    Create({});
    auto* grenades = model()->GameObject()->GetComponent<game::GrenadeThrowController>();
    ASSERT_EQ(grenades->grenadeType, GunType::Unknown);
    int events = 0;
    inventory->OnCollectAmmo.Add(
        game::GunLoadEventHandler::Handler(inventory, [&](const game::GunLoad& load, game::IWeapon* weapon) {
            // There is no weapon object behind a throwable or a rocket, so handlers of this event
            // must accept a null weapon.
            EXPECT_EQ(weapon, nullptr) << game::GunTypeName(load.gunType);
            ++events;
        }));
    // Both counts are zero, so nothing was selected; this load of 3 also makes the grenade the
    // current throwable.
    inventory->AddLoad({GunType::Grenade, 3, 0});
    EXPECT_EQ(Save(GunType::Grenade)->ammo, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Grenade, "ammo")), 3);
    EXPECT_EQ(grenades->grenadeType, GunType::Grenade);
    EXPECT_TRUE(grenades->Runnable());
    // One already in hand stays; the count counts both amounts of the load.
    inventory->AddLoad({GunType::Molotov, 2, 1});
    EXPECT_EQ(Save(GunType::Molotov)->ammo, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::Molotov, "ammo")), 3);
    EXPECT_EQ(grenades->grenadeType, GunType::Grenade);
    Save(GunType::StickyRocket)->ammo = 1;
    inventory->AddLoad({GunType::StickyRocket, 5, 0});
    EXPECT_EQ(PlayerPrefs::GetInt(Key(GunType::StickyRocket, "ammo")), 6);
    auto* rockets = model()->GameObject()->GetComponent<game::StickyRocketController>();
    ASSERT_NE(rockets, nullptr);
    // The controller must show 1 + 5 = 6 without a step in between, so it cannot rely on a count
    // refreshed once per frame.
    EXPECT_EQ(rockets->AvailableRocketCount(), 6) << "the HUD's rocket count follows";
    // A negative load leaves the count at 3 instead of lowering it.
    inventory->AddLoad({GunType::Molotov, -10, 0});  // a broken crate
    EXPECT_EQ(Save(GunType::Molotov)->ammo, 3);
    // A saved count near the int maximum stops there.
    Save(GunType::Grenade)->ammo = std::numeric_limits<int>::max() - 1;
    // One below the maximum plus 3 would overflow; the count stops at the maximum.
    inventory->AddLoad({GunType::Grenade, 3, 0});
    EXPECT_EQ(Save(GunType::Grenade)->ammo, std::numeric_limits<int>::max());
    // Five loads were added, and each raised the event, including the negative one and the one
    // that hit the limit.
    EXPECT_EQ(events, 5);
}

TEST_F(InventoryTest, TheCatalogueKeepsTheFirstOfATypeListedTwice) {
    game::GunPrefabsScriptableObject catalogue;
    catalogue.SetName("Guns");
    auto* pistol = Resources::Load<GameObject>("Weapons/Guns/Pistol");
    auto* qk = Resources::Load<GameObject>("Weapons/Guns/Qk47");
    // Holds a repeated pistol and an empty entry at once. The map must keep two guns, and both
    // faults are logged without stopping the build. The error counts entries from zero, so the
    // empty fourth one is number 3.
    catalogue.weaponLauncherPrefabs = {pistol, qk, pistol, nullptr};
    const auto& map = catalogue.GetSortedWeaponLauncherPrefabs();
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(GunType::Pistol).get(), pistol);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Gun catalogue 'Guns': gun type 'Pistol' is listed twice in "
                             "weaponLauncherPrefabs; the first is kept."));
    EXPECT_TRUE(
        log.Contains(LogType::Error, "Gun catalogue 'Guns': entry 3 of weaponLauncherPrefabs is empty."));
    EXPECT_EQ(&catalogue.GetSortedWeaponLauncherPrefabs(), &map);  // built once
}

TEST_F(InventoryTest, TheFactoryFillsAPickUpFromTheGunTemplateOrItsOwnLoad) {
    auto* container = Make("Prefabs")->AddComponent<game::PrefabsContainer>();
    container->gunPrefabs = Resources::Load<game::GunPrefabsScriptableObject>("Weapons/GunPrefabs");
    auto* factory = Make("Factory")->AddComponent<game::CollectableGunLoadFactory>();
    GameObject* pickUp = factory->Create(GunType::Shotgun);
    ASSERT_NE(pickUp, nullptr);
    // A reference into the pick-up's component, valid as long as the pick-up exists.
    const game::GunLoad& load = pickUp->GetComponent<game::CollectableGunLoad>()->gunLoad;
    auto* launcher =
        Resources::Load<GameObject>("Weapons/Guns/Shotgun")->GetComponent<game::WeaponLauncher>();
    EXPECT_EQ(load.gunType, GunType::Shotgun);
    // The expected amounts are read from the gun's own template rather than written here, so
    // changing the gun's balance does not break the test.
    EXPECT_EQ(load.ammo, launcher->AmmoMax);
    EXPECT_EQ(load.reserveAmmo, launcher->AmmoCommonReserve);
    EXPECT_EQ(pickUp->tag(), game::Tags::GunLoad);
    // A throwable has no gun template: its crate holds what its template says.
    GameObject* crate = factory->Create(GunType::Molotov);
    ASSERT_NE(crate, nullptr);
    const game::GunLoad& molotovs = crate->GetComponent<game::CollectableGunLoad>()->gunLoad;
    EXPECT_EQ(molotovs.gunType, GunType::Molotov);
    // The crate's amount belongs to its template, so the test asks just for something above zero.
    EXPECT_GT(molotovs.GetTotalAmmo(), 0);
    // Having no gun template is normal for a throwable and must not be logged as an error.
    EXPECT_FALSE(log.Contains(LogType::Error, "Molotov"));
    GameObject* rockets = factory->Create(GunType::StickyRocket);
    ASSERT_NE(rockets, nullptr);
    EXPECT_GT(rockets->GetComponent<game::CollectableGunLoad>()->gunLoad.GetTotalAmmo(), 0);
    // A type without any template gives null and an error that names the type, so callers of
    // Create must be ready for null.
    EXPECT_EQ(factory->Create(GunType::Beam), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Prefabs for gun type 'Beam' not found"));
}

}  // namespace
}  // namespace weapontest
