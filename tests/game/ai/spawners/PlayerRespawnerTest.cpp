// The player's death and arrest: the messages, the death screen, the respawn at the hospital or the police
// station with its penalty, and giving back what it took.
#include <gtest/gtest.h>

#include "game/ai/spawners/PlayerRespawner.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/panels/BasicPanel.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/MessageID.h"
#include "game/player/ragdoll/RagdollInteractor.h"
#include "game/player/status/CrimeManager.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;
using game::GunType;
using game::PanelType;

namespace {

// A test kills or arrests the player, steps through the delays and then compares the place, the
// panels and the save with what the respawner reports as lost. The three counters show which
// events were raised and how often. The steps are a quarter of a second, so the number of steps
// gives the time that has passed.
class PlayerRespawnerTest : public playertest::PlayerScene {
protected:
    PlayerRespawnerTest() {
        for (const char* name : {"HospitalSpawnPosition", "PoliceSpawnPosition"})
            runtime.settings().AddTag(name);
        hospital = Make("HospitalSpawnPosition");
        hospital->transform()->SetPosition({40, 0, 10});
        police = Make("PoliceSpawnPosition");
        police->transform()->SetPosition({-30, 0, 5});
        GameObject* gui = Make("gui");
        // The gui stays inactive until its panels and the manager's root list are complete, so the
        // manager does not start with an empty list.
        gui->SetActive(false);
        for (PanelType type : {PanelType::Game, PanelType::Dead, PanelType::Respawn, PanelType::Busted}) {
            GameObject* panel = Make("Panel", gui);
            panel->SetActive(false);
            panel->AddComponent<game::BasicPanel>()->panelType = type;
        }
        panels = gui->AddComponent<game::PanelsManager>();
        panels->roots.emplace_back(gui);
        gui->SetActive(true);
        crime = Make("Crime")->AddComponent<game::CrimeManager>();
        // A crime value of 400, used below, lies above the third threshold (300) and below the
        // fourth (500), so the player is wanted when he dies.
        crime->criminalityTresholds = {50, 150, 300, 500, 800};
        player = CreatePlayer();
        respawner = Make("Respawner")->AddComponent<game::PlayerRespawner>();
        // The listeners are bound to the respawner because the fixture is no engine object; the
        // lambdas only count into the fixture's fields.
        game::ServiceLocator::SubscibeMessage(
            game::MessageID::Player::Died, respawner,
            game::Messages::Callback(respawner, [this](Object*, const MessageArg&) { ++died; }));
        game::ServiceLocator::SubscibeMessage(
            game::MessageID::Player::Respawned, respawner,
            game::Messages::Callback(respawner, [this](Object*, const MessageArg&) { ++respawned; }));
        respawner->AfterRespawn.Add(game::Delegate<>(respawner, [this] { ++afterRespawn; }));
        Step(0.1f, 2);
    }
    game::PlayerSaveEntity* save() { return saves->PlayerSave(); }
    Vector3 Where() const { return player->transform()->position(); }

    GameObject* hospital;
    GameObject* police;
    game::PanelsManager* panels;
    game::CrimeManager* crime;
    GameObject* player;
    game::PlayerRespawner* respawner;
    int died = 0, respawned = 0, afterRespawn = 0;
};

TEST_F(PlayerRespawnerTest, ADeadPlayerSeesTheDeathScreenAndComesBackAtTheHospitalLessThePenalty) {
    struct Case {
        int money, left, lost;
    };
    // The penalty is 200 but never more than the balance: 1000 leaves 800, 150 leaves 0 with 150
    // lost, and 0 loses nothing.
    for (const Case& c : {Case{1000, 800, 200}, Case{150, 0, 150}, Case{0, 0, 0}}) {
        save()->score = c.money;
        crime->SetCrime(400);
        auto* health = player->GetComponent<game::Health>();
        health->ApplyDamage(10000, game::DamageTypes::Shot, nullptr);
        // No step has run since the damage, so the death message must be sent within ApplyDamage
        // itself.
        EXPECT_EQ(died, 1) << c.money;
        Step(0.25f, 10);  // 2.5 s
        EXPECT_FALSE(panels->CompareActivePanel(PanelType::Dead));
        // These two steps bring the time since death to 3 s, when the death screen must be up
        // while the respawn is still to come.
        Step(0.25f, 2);
        EXPECT_TRUE(panels->CompareActivePanel(PanelType::Dead));
        EXPECT_EQ(respawned, 0);
        // Twelve more steps make 6 s since death, and by then the player must be back with full
        // health and no stars.
        Step(0.25f, 12);
        EXPECT_EQ(respawned, 1) << c.money;
        EXPECT_EQ(afterRespawn, 1);
        EXPECT_TRUE(panels->CompareActivePanel(PanelType::Respawn));
        EXPECT_NEAR(Vector3::Distance(Where(), hospital->transform()->position()), 0.0f, 0.5f);
        EXPECT_FALSE(health->Dead());
        EXPECT_EQ(health->GetCurrentHealthNumeric(), health->maxHealth);
        EXPECT_EQ(crime->StarCount(), 0);
        EXPECT_EQ(save()->score, c.left);
        EXPECT_EQ(respawner->LostMoney, c.lost);
        EXPECT_EQ(respawner->RespawnReason, game::PlayerRespawner::RespawnType::Dead);
        // Giving back what was taken restores the balance, no more.
        respawner->ReturnLostItems();
        EXPECT_EQ(save()->score, c.money);
        // The same player and respawner serve all three cases, so the counters start again from
        // zero, and 2 s pass before the next death.
        died = respawned = afterRespawn = 0;
        Step(0.25f, 8);
    }
}

TEST_F(PlayerRespawnerTest, AnArrestedPlayerLosesHisArmorAndTheGunInHisHandsAtThePoliceStation) {
    // The pistol is owned and saved before the switch, and the assertion below makes sure that it
    // is in his hands, since the gun held at the arrest is the one to be lost.
    game::GunSaveEntity* pistol = save()->GetGunSave(GunType::Pistol);
    pistol->buyed = true;
    pistol->Save(true);
    save()->armor = 0.4f;
    save()->score = 500;
    save()->Save(true);
    player->GetComponent<game::WeaponInventory>()->SwitchGun();
    Step(0.1f, 2);
    ASSERT_EQ(player->GetComponent<game::ShotController>()->gunType, GunType::Pistol);
    crime->SetBusted(true);
    // Thirteen steps are 3.25 s. An arrest brings the player back without a death message, so died
    // stays 0.
    Step(0.25f, 13);
    EXPECT_EQ(died, 0);
    EXPECT_EQ(respawned, 1);
    EXPECT_FALSE(crime->Busted());
    EXPECT_NEAR(Vector3::Distance(Where(), police->transform()->position()), 0.0f, 0.5f);
    EXPECT_EQ(respawner->RespawnReason, game::PlayerRespawner::RespawnType::Busted);
    EXPECT_FLOAT_EQ(save()->armor, 0.0f);
    EXPECT_FLOAT_EQ(respawner->LostArmor, 0.4f);
    EXPECT_EQ(respawner->LostWeapon, GunType::Pistol);
    EXPECT_FALSE(pistol->buyed);
    // An arrest costs the gun and the armor but no money, unlike a death.
    EXPECT_EQ(save()->score, 500);
    // The pistol is owned again and the armor is back at 0.4, the value kept in LostArmor.
    respawner->ReturnLostItems();
    EXPECT_TRUE(pistol->buyed);
    EXPECT_FLOAT_EQ(save()->armor, 0.4f);
}

}  // namespace
