/*
 * Checks how the dog manager turns save records into dogs in the world and writes changes back to
 * them. Tests first edit the records where a certain start is needed, then call MakeManager, which
 * wakes the manager over three spots. After that they drive it through direct calls or through
 * messages such as entering a vehicle, and compare the live dogs with their records. The records
 * and the player's score live in the shared save tree, so the order matters: what the manager
 * should find at its start must be written before it is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ai/dogs/DogAIController.h"
#include "game/core/health/Health.h"
#include "game/core/saves/DogSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/MessageID.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/DogSettings.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/dogs/Dog.h"
#include "game/gameplay/dogs/DogManager.h"
#include "game/gameplay/dogs/DogSpot.h"
#include "tests/game/gameplay/dogs/DogsTest.h"

using namespace engine;
using game::Dog;
using game::DogSlot;

namespace gameplaytest {

// The dogs' world with a manager made on demand, with a spot per slot.
class DogManagerTest : public dogstest::DogsTest {
protected:
    // The player needs a collider for the first test, which checks that the dog and the player
    // ignore each other's collisions.
    DogManagerTest() { player->AddComponent<BoxCollider>(); }

    // A fatal failure in SetUp skips the test body, so no test goes on to use null settings.
    void SetUp() override { ASSERT_NE(settings, nullptr) << "the shipped dog settings did not load"; }

    // Makes the manager with its spots, as the scene is loaded: everything exists before it wakes.
    game::DogManager* MakeManager() {
        GameObject* o = Make("Dogs");
        // Kept inactive while the spots and the manager are added, so that nothing wakes before
        // the slots and positions are set.
        o->SetActive(false);
        int i = 0;
        for (DogSlot slot : {DogSlot::Primary, DogSlot::Secondary, DogSlot::Tertiary}) {
            GameObject* spot = Make("Spot" + std::to_string(i), o);
            // The name has used the old i and the position uses the raised one: Spot0 stands at x
            // = 1, Spot1 at x = 2 and Spot2 at x = 3. The primary spot is therefore (1, 0, -1),
            // which the first test expects.
            spot->transform()->SetPosition({static_cast<float>(++i), 0, -1});
            spot->AddComponent<game::DogSpot>()->slot = slot;
        }
        auto* manager = o->AddComponent<game::DogManager>();
        o->SetActive(true);
        Step();
        return manager;
    }

    // Returns the live record, so assigning to it changes what the manager works with. The ID must
    // have a record, because the pointer is dereferenced unchecked.
    game::DogSaveEntity& record(const std::string& id) { return *saves->PlayerSave()->GetDogSave(id); }
    Dog* dog(game::DogManager* m, size_t i) { return m->Dogs().at(i).get(); }
    void Send(const std::string& id, const MessageArg& data = {}) {
        game::ServiceLocator::SendMessage(id, nullptr, data);
    }
};

TEST_F(DogManagerTest, AFirstStartGivesTheDefaultDogAtThePrimarySpot) {
    auto* manager = MakeManager();
    ASSERT_EQ(manager->Dogs().size(), 1u);
    Dog* husky = dog(manager, 0);
    EXPECT_EQ(husky->Settings->ID(), "husky");
    EXPECT_TRUE(husky->IsOwned());
    EXPECT_TRUE(husky->IsPrimary());
    EXPECT_TRUE(husky->IsSpawned);
    EXPECT_TRUE(husky->gameObject()->activeSelf());
    EXPECT_EQ(husky->transform()->position(), Vector3(1, 0, -1));
    EXPECT_TRUE(husky->AIController()->running());
    EXPECT_EQ(husky->Name, "Husky");
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(husky->GetComponent<Collider>(), player->GetComponent<Collider>()));
    // What was given is in the store for the next start.
    game::DogSaveEntity reloaded(saves->PlayerSave()->EntityKey(), "husky");
    // A second entity with the same key is loaded from the store, which proves that the gift was
    // saved and not just set on the live record.
    reloaded.Load();
    EXPECT_TRUE(reloaded.isOwned);
    EXPECT_EQ(reloaded.slot, static_cast<int>(DogSlot::Primary));
}

TEST_F(DogManagerTest, WithNoDogEquippedTheDefaultDogTakesThePrimarySlotAgain) {
    record("husky").isOwned = true;
    record("shepherd").isOwned = true;
    auto* manager = MakeManager();
    // Both dogs are owned but neither was given a slot, so only the default one appears. Owning
    // the shepherd isn't enough to bring it into the world.
    ASSERT_EQ(manager->Dogs().size(), 1u);
    EXPECT_EQ(dog(manager, 0)->Settings->ID(), "husky");
    EXPECT_EQ(record("husky").slot, static_cast<int>(DogSlot::Primary));
}

TEST_F(DogManagerTest, EquippingASlotMovesItsHolderOut) {
    auto* manager = MakeManager();
    std::vector<Ref<Dog>> all;
    // The checks rely on the order of this list: husky, shepherd, bulldog. It holds each kind,
    // owned or not, while Dogs() has just the one in the world.
    manager->LodAllDogs(all);
    ASSERT_EQ(all.size(), 3u);
    manager->Equip(all[1].get(), DogSlot::Primary);
    EXPECT_EQ(record("husky").slot, static_cast<int>(DogSlot::None));
    EXPECT_EQ(record("shepherd").slot, static_cast<int>(DogSlot::Primary));
    manager->Equip(all[2].get(), DogSlot::Secondary);
    manager->Unequip(all[1].get());
    EXPECT_EQ(record("shepherd").slot, static_cast<int>(DogSlot::None));
    EXPECT_EQ(record("bulldog").slot, static_cast<int>(DogSlot::Secondary));
}

TEST_F(DogManagerTest, DogsLeaveFourSecondsIntoAVehicleRideAndComeBackOnLeaving) {
    auto* manager = MakeManager();
    Dog* husky = dog(manager, 0);
    Send(game::MessageID::Player::VehicleEnter);
    // StepTo takes an absolute time, hence the sum. Leaving after 2 seconds must cancel the
    // pending departure: 7 seconds after entering, well past the four, the dog is still there.
    StepTo(engine::Time::time() + 2.0f);
    Send(game::MessageID::Player::VehicleLeave);
    StepTo(engine::Time::time() + 5.0f);
    EXPECT_TRUE(husky->IsSpawned);

    Send(game::MessageID::Player::VehicleEnter);
    StepTo(engine::Time::time() + 5.0f);
    EXPECT_FALSE(husky->IsSpawned);
    EXPECT_FALSE(husky->gameObject()->activeSelf());
    EXPECT_FALSE(husky->AIController()->running());
    Send(game::MessageID::Player::VehicleLeave);
    // No step comes between the message and this check, so the dog has to return while the message
    // is being handled.
    EXPECT_TRUE(husky->IsSpawned);
}

TEST_F(DogManagerTest, ADeadSecondaryDogStaysAwayUntilRevivedButADeadPrimaryComesBack) {
    // The records are filled before MakeManager because the manager reads them when it wakes. The
    // shepherd is listed among the dogs even though it is dead and not spawned.
    record("husky").isOwned = true;
    record("husky").slot = static_cast<int>(DogSlot::Primary);
    record("shepherd").isOwned = true;
    record("shepherd").slot = static_cast<int>(DogSlot::Secondary);
    record("shepherd").isDead = true;
    auto* manager = MakeManager();
    ASSERT_EQ(manager->Dogs().size(), 2u);
    Dog* husky = dog(manager, 0);
    Dog* shepherd = dog(manager, 1);
    EXPECT_FALSE(shepherd->IsSpawned);
    EXPECT_FALSE(shepherd->IsAlive());

    husky->Health->Kill(0);
    // The ride takes the dogs away and brings them back, and the return is what revives the
    // primary dog.
    Send(game::MessageID::Player::VehicleEnter);
    StepTo(engine::Time::time() + 5.0f);
    Send(game::MessageID::Player::VehicleLeave);
    EXPECT_TRUE(husky->IsSpawned);
    EXPECT_TRUE(husky->IsAlive());  // revived for free
    EXPECT_FALSE(shepherd->IsSpawned);
    Send(game::MessageID::Player::Respawned);
    EXPECT_FALSE(shepherd->gameObject()->activeSelf());

    // Reviving costs 300, so 299 is refused and exactly 300 is enough, leaving 0.
    saves->PlayerSave()->score = 299;
    EXPECT_FALSE(manager->Revive(shepherd));
    saves->PlayerSave()->score = 300;
    EXPECT_TRUE(manager->Revive(shepherd));
    EXPECT_EQ(saves->PlayerSave()->score, 0);
    EXPECT_FALSE(record("shepherd").isDead);
}

TEST_F(DogManagerTest, KillsRaiseTheLevelAndADeathTakesItsShareOfTheExperience) {
    auto* manager = MakeManager();
    Dog* husky = dog(manager, 0);
    const float level0Health = husky->Health->maxHealth;
    EXPECT_FLOAT_EQ(level0Health, 100.0f);  // level 0: the minimum
    // Starts after the manager is made, so the level message searched for below comes from the
    // kills.
    LogCapture log;
    // 30 kills x 10 experience = 300, exactly the threshold of level 2, so reaching a threshold is
    // enough. Level 1 is passed on the way, with (1000 - 100) / 5 x 1 + 100 = 280 health, as the
    // logged line shows.
    for (int i = 0; i < 30; ++i)
        husky->RegisterKill();
    EXPECT_EQ(record("husky").experience, 300);
    EXPECT_EQ(husky->Level, 2);
    EXPECT_EQ(record("husky").level, 2);
    // (1000 - 100) / 5 levels x 2 + 100
    EXPECT_FLOAT_EQ(husky->Health->maxHealth, 460.0f);
    EXPECT_TRUE(
        log.Contains(LogType::Log, "DogID [husky] Level Set [1] Health [280] Damage [60] Scale [0.72]"));

    // A level-3 dog with 100 experience that dies keeps 40.
    husky->Level = 3;
    record("husky").experience = 100;
    // The death is announced by message, without killing the dog, and the argument tells the
    // manager which dog it was. 60 of the 100 experience points are lost.
    Send(game::MessageID::Dog::Died, Ref<Object>(husky));
    EXPECT_EQ(record("husky").experience, 40);
    EXPECT_TRUE(record("husky").isDead);
    EXPECT_EQ(husky->Level, 3);  // the level is not lowered
}

TEST_F(DogManagerTest, BuyingNeedsThePrice) {
    auto* manager = MakeManager();
    std::vector<Ref<Dog>> all;
    manager->LodAllDogs(all);
    Dog* shepherd = all[1].get();
    // One below the price of 1500 must change nothing. The exact price buys the dog and leaves a
    // score of 0.
    saves->PlayerSave()->score = 1499;
    EXPECT_FALSE(manager->Buy(shepherd));
    EXPECT_FALSE(record("shepherd").isOwned);
    saves->PlayerSave()->score = 1500;
    EXPECT_TRUE(manager->Buy(shepherd));
    EXPECT_TRUE(record("shepherd").isOwned);
    EXPECT_EQ(saves->PlayerSave()->score, 0);
}

}  // namespace gameplaytest
