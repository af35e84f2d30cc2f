/*
 * Checks the player's save record, a tree with the player at the root and garages, guns and dogs
 * as children, against a preference store. Each entity builds its key from its parent's key, and
 * its fields are stored under that key. Saving writes and reports the children before the player;
 * loading reads the player's own data first, then the children, and reports the player last.
 * Values from the store are brought into range as they load, and indices are checked against the
 * catalogue size when asked for. A set that cannot be written fails the save without stopping the
 * rest.
 */
#include "game/core/saves/PlayerSaveEntity.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "game/core/saves/SavedNumbers.h"
#include "game/core/settings/DogSettings.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using engine::LogType;
using engine::PlayerPrefs;
using game::GunType;
using game::PlayerSaveEntity;

// A child's key is the parent's key, a > and its own name; a field adds |Param: and the field
// name. The tests read the store through such keys, so a change of format would also lose existing
// saves.
const std::string kRoot = "SaveRoot>playerSave";

game::DogSettings TwoDogKinds() {
    game::DogSettings settings;
    settings.dogs.resize(2);
    settings.dogs[0].id = "husky";
    settings.dogs[1].id = "pug";
    return settings;
}

class PlayerSaveEntityTest : public save_test::SaveTest {
protected:
    // Declared before the record on purpose: members are built in this order, and the record makes
    // one dog entity per kind from these settings in its constructor.
    game::DogSettings dogSettings = TwoDogKinds();
    PlayerSaveEntity save{"SaveRoot", "playerSave", &dogSettings};
};

TEST_F(PlayerSaveEntityTest, BuildsTheTreeWithItsKeys) {
    EXPECT_EQ(save.EntityKey(), kRoot);
    ASSERT_EQ(save.garages.size(), 4u);
    EXPECT_EQ(save.garages[3]->EntityKey(), kRoot + ">garage3");
    std::vector<GunType> order;
    for (const auto& gun : save.guns)
        order.push_back(gun->GunType());
    // The order is fixed, and other tests rely on the positions: 0 is the pistol, 8 the
    // flamethrower, 9 the grenade and 11 the sticky rocket.
    EXPECT_EQ(order, (std::vector<GunType>{GunType::Pistol, GunType::Revolver, GunType::Cq16, GunType::Qk47,
                                           GunType::Carbine, GunType::Shotgun, GunType::Minigun, GunType::Rpg,
                                           GunType::Flamethrower, GunType::Grenade, GunType::Molotov,
                                           GunType::StickyRocket}));
    EXPECT_EQ(save.guns[0]->EntityKey(), kRoot + ">Gun@Pistol");
    EXPECT_EQ(save.guns[11]->EntityKey(), kRoot + ">Gun@StickyRocket");
    EXPECT_TRUE(save.guns[8]->IsGun());
    EXPECT_TRUE(save.guns[9]->IsGrenade());
    // The sticky rocket is neither gun nor grenade, so code that handles just these two kinds
    // would miss it.
    EXPECT_FALSE(save.guns[11]->IsGun());
    EXPECT_FALSE(save.guns[11]->IsGrenade());
    ASSERT_EQ(save.dogs.size(), 2u);
    EXPECT_EQ(save.dogs[1]->EntityKey(), kRoot + ">pug");
    EXPECT_EQ(save.dogs[1]->SettingsID(), "pug");
}

TEST_F(PlayerSaveEntityTest, AFreshStoreReadsTheDefaultsAndWritesNothing) {
    // A value that is not stored, to show that loading resets a field whose key is missing instead
    // of leaving it.
    save.score = 5;
    save.Load();
    EXPECT_EQ(save.score, 0);
    EXPECT_EQ(save.armor, 0.0f);
    EXPECT_TRUE(save.buyedClothes.empty());
    EXPECT_FALSE(save.GetGunSave(GunType::Pistol)->buyed);
    // Grenades and sticky rockets count as bought from the start, though with no ammunition, while
    // the pistol has to be bought.
    EXPECT_TRUE(save.GetGunSave(GunType::Grenade)->buyed);
    EXPECT_EQ(save.GetGunSave(GunType::Grenade)->ammo, 0);
    EXPECT_TRUE(save.GetGunSave(GunType::StickyRocket)->buyed);
    EXPECT_FALSE(save.garages[0]->vehicleInside);
    EXPECT_FALSE(save.dogs[0]->isOwned);
    // Loading must not write the defaults back, or merely starting the game would fill the store.
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(PlayerSaveEntityTest, SavedValuesComeBackInANewTree) {
    save.score = 1250;
    save.bankDeposit = 40;
    save.characterIndex = 2;
    save.colorIndex = 1;
    save.armor = 0.5f;
    // One entry contains the | that also appears in keys and one has bytes beyond ASCII; both have
    // to survive the encoding of the set.
    save.buyedClothes = {"Skin4", "hat|red", "\xC3\xA9t\xC3\xA9"};
    save.finishedQuests = {"q1"};
    save.GetGunSave(GunType::Rpg)->buyed = true;
    save.GetGunSave(GunType::Rpg)->ammo = 3;
    // The default here is true, so this shows that a stored false wins over the default.
    save.GetGunSave(GunType::Grenade)->buyed = false;
    save.garages[2]->vehicleInside = true;
    save.garages[2]->prefabTid = "police";
    save.dogs[1]->name = "Rex | the \xC3\xA9";
    save.dogs[1]->SetSlot(2);
    ASSERT_TRUE(save.Save(true));

    PlayerSaveEntity loaded("SaveRoot", "playerSave", &dogSettings);
    loaded.Load();
    EXPECT_EQ(loaded.score, 1250);
    EXPECT_EQ(loaded.bankDeposit, 40);
    EXPECT_EQ(loaded.characterIndex, 2);
    EXPECT_EQ(loaded.colorIndex, 1);
    EXPECT_EQ(loaded.armor, 0.5f);
    EXPECT_EQ(loaded.buyedClothes, save.buyedClothes);
    EXPECT_EQ(loaded.finishedQuests, save.finishedQuests);
    EXPECT_TRUE(loaded.wearedClothes.empty());
    EXPECT_TRUE(loaded.GetGunSave(GunType::Rpg)->buyed);
    EXPECT_EQ(loaded.GetGunSave(GunType::Rpg)->ammo, 3);
    EXPECT_FALSE(loaded.GetGunSave(GunType::Grenade)->buyed);
    EXPECT_EQ(loaded.garages[2]->prefabTid, "police");
    EXPECT_TRUE(loaded.garages[2]->vehicleInside);
    EXPECT_EQ(loaded.dogs[1]->name, "Rex | the \xC3\xA9");
    EXPECT_EQ(loaded.dogs[1]->Slot(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(kRoot + "|Param:score"), 1250);
    // The fallback of 7 tells a stored 0 from a missing key, which would return 7.
    EXPECT_EQ(PlayerPrefs::GetInt(kRoot + ">Gun@Grenade|Param:buyed", 7), 0);
}

TEST_F(PlayerSaveEntityTest, SaveEventsRunChildrenFirstAndOnlyWhenIncluded) {
    std::vector<std::string> saved;
    const game::EntityEventHandler::Handler record(
        this, [&saved](game::AbstractSaveEntity* e) { saved.push_back(e->EntityKey()); });
    save.OnSave.Add(record);
    for (const auto& gun : save.guns)
        gun->OnSave.Add(record);
    save.dogs[0]->OnSave.Add(record);

    ASSERT_TRUE(save.Save(true));
    // The garages have no handler here, so 12 guns, one dog and the player make 14.
    ASSERT_EQ(saved.size(), 14u);
    EXPECT_EQ(saved[0], kRoot + ">Gun@Pistol");
    EXPECT_EQ(saved[11], kRoot + ">Gun@StickyRocket");
    EXPECT_EQ(saved[12], kRoot + ">husky");
    EXPECT_EQ(saved[13], kRoot);

    saved.clear();
    // Without children the player's own data is still saved and reported, and no gun or dog raises
    // its event.
    ASSERT_TRUE(save.Save(false));
    EXPECT_EQ(saved, std::vector<std::string>{kRoot});
}

TEST_F(PlayerSaveEntityTest, LoadEventsFollowEachEntitysOwnData) {
    std::vector<std::string> loaded;
    save.OnLoad.Add({this, [&loaded](game::AbstractSaveEntity* e) { loaded.push_back(e->EntityKey()); }});
    save.garages[0]->OnLoad.Add({this, [&](game::AbstractSaveEntity* e) {
                                     loaded.push_back(e->EntityKey());
                                     // Checked inside the garage's event, when the player's own
                                     // OnLoad has not been raised yet.
                                     EXPECT_EQ(save.score,
                                               9);  // the player's own data is read before the children
                                 }});
    PlayerPrefs::SetInt(kRoot + "|Param:score", 9);
    save.Load();
    EXPECT_EQ(loaded, (std::vector<std::string>{kRoot + ">garage0", kRoot}));
}

// A string that is too long is refused: the stored set stays, the record keeps its content, and the save
// reports failure instead of raising OnSave.
TEST_F(PlayerSaveEntityTest, AnUnwritableSetFailsTheSaveAndKeepsTheStoredValue) {
    save.buyedClothes = {"Skin1"};
    // Puts a good value in the store first, so that a failed write can be told from one that left
    // nothing behind.
    ASSERT_TRUE(save.Save(true));
    const std::string key = kRoot + "|Param:buyedClothes";
    const std::string before = PlayerPrefs::GetString(key);

    int playerSaved = 0;
    int gunSaved = 0;
    save.OnSave.Add({this, [&](game::AbstractSaveEntity*) { ++playerSaved; }});
    save.guns[0]->OnSave.Add({this, [&](game::AbstractSaveEntity*) { ++gunSaved; }});
    // One character over the limit of 255.
    const std::string tooLong(256, 'x');
    save.buyedClothes.insert(tooLong);
    save.score = 77;
    EXPECT_FALSE(save.Save(true));
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Strings cannot be longer than 255 characters when setting " + key});
    EXPECT_EQ(PlayerPrefs::GetString(key), before);
    EXPECT_EQ(PlayerPrefs::GetInt(kRoot + "|Param:score"), 77);  // the other values are written
    EXPECT_EQ(playerSaved, 0);
    EXPECT_EQ(gunSaved, 1);  // the children that were written still report it
    EXPECT_EQ(save.buyedClothes.count(tooLong), 1u);

    // Once the entry is gone the same record saves normally; the player's count goes from 0 to 1,
    // as the first save came before the handler was added.
    save.buyedClothes.erase(tooLong);
    EXPECT_TRUE(save.Save(true));
    EXPECT_EQ(playerSaved, 1);
}

TEST_F(PlayerSaveEntityTest, LookupsOfGunAndDogSaves) {
    // These types have no entity in the tree, so the lookup returns null and logs an error;
    // callers must check the result.
    EXPECT_EQ(save.GetGunSave(GunType::Beam), nullptr);
    EXPECT_EQ(save.GetGunSave(GunType::Unknown), nullptr);
    EXPECT_EQ(save.GetGunSave(GunType::AcidCannon), nullptr);
    EXPECT_EQ(
        log.Messages(LogType::Error),
        (std::vector<std::string>{"Gun type 'Beam' is unsupported.", "Gun type 'Unknown' is unsupported.",
                                  "Gun type 'AcidCannon' is unsupported."}));
    // The tree owns its entities, so what a lookup returns is a borrowed pointer.
    EXPECT_EQ(save.GetDogSave("pug"), save.dogs[1].get());
    EXPECT_EQ(save.GetDogSave("poodle"), nullptr);
}

TEST_F(PlayerSaveEntityTest, TwoDogKindsWithOneIdShareTheirKeys) {
    dogSettings.dogs[1].id = "husky";
    // Built anew because the dog entities are made from the settings at construction; the
    // fixture's record still has the old ids.
    PlayerSaveEntity twins("SaveRoot", "playerSave", &dogSettings);
    ASSERT_EQ(twins.dogs.size(), 2u);
    EXPECT_EQ(twins.GetDogSave("husky"), twins.dogs[0].get());
    twins.dogs[1]->experience = 30;
    twins.Save(true);
    twins.Load();
    // Both dogs write to the same keys in order: first 0 from dogs[0], then 30 from dogs[1].
    // Loading then gives 30 to both.
    EXPECT_EQ(twins.dogs[0]->experience, 30);
}

TEST_F(PlayerSaveEntityTest, DeleteRemovesEveryKeyOfTheTree) {
    save.score = 3;
    save.Save(true);
    // Makes sure there was something to delete; otherwise the checks below would pass on an empty
    // store.
    ASSERT_TRUE(PlayerPrefs::HasKey(kRoot + ">pug|Param:slot"));
    save.Delete();
    for (const std::string& key :
         {kRoot + "|Param:score", kRoot + "|Param:buyedAirplanes", kRoot + ">garage3|Param:prefabTid",
          kRoot + ">Gun@StickyRocket|Param:ammoReserve", kRoot + ">pug|Param:slot"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
}

// An index the store holds but the catalogue lacks falls back to the first entry with a warning.
TEST_F(PlayerSaveEntityTest, SavedIndicesOutsideTheCatalogueFallBackToTheFirst) {
    save.characterIndex = 2;
    save.colorIndex = 1;
    // With 3 entries the valid indices are 0 to 2, so 2 is the last that is accepted.
    EXPECT_EQ(save.CharacterIndexWithin(3), 2);
    EXPECT_EQ(save.ColorIndexWithin(2), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    save.characterIndex = 3;
    save.colorIndex = -1;
    EXPECT_EQ(save.CharacterIndexWithin(3), 0);
    EXPECT_EQ(save.ColorIndexWithin(2), 0);
    // An empty catalogue has no first entry to fall back to, so the answer is -1 and the caller
    // must not use it as an index.
    EXPECT_EQ(save.ColorIndexWithin(0), -1);
    // The last message still names -1: the earlier fallback to 0 was only returned and did not
    // change the saved field.
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{
                  "Saved character index 3 is outside the 3 entries of the catalogue; using the first.",
                  "Saved colour index -1 is outside the 2 entries of the catalogue; using the first.",
                  "Saved colour index -1 has nothing to choose from: the catalogue is empty."}));
}

// The store is outside input: numbers out of their ranges load clamped, and sums stop at the int range.
TEST_F(PlayerSaveEntityTest, SavedNumbersLoadWithinTheirRanges) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        std::string key;
        engine::PreferenceValue stored;
        // A function and not a value, because the field has to be read after the load and the
        // table is built before it.
        std::function<engine::PreferenceValue()> loaded;
        engine::PreferenceValue expected;
    } cases[] = {
        {kRoot + "|Param:score", -250, [&] { return save.score; }, 0},
        {kRoot + "|Param:bankDeposit", std::numeric_limits<int>::min(), [&] { return save.bankDeposit; }, 0},
        {kRoot + "|Param:armor", inf, [&] { return save.armor; }, 1.0f},
        {kRoot + "|Param:armor", -inf, [&] { return save.armor; }, 0.0f},
        {kRoot + "|Param:armor", std::numeric_limits<float>::quiet_NaN(), [&] { return save.armor; }, 0.0f},
        {kRoot + "|Param:armor", 0.5f, [&] { return save.armor; }, 0.5f},
        {kRoot + ">Gun@Pistol|Param:ammo", -1, [&] { return save.guns[0]->ammo; }, 0},
        {kRoot + ">Gun@Pistol|Param:ammoReserve", -9, [&] { return save.guns[0]->ammoReserve; }, 0},
        {kRoot + ">Gun@Grenade|Param:ammo", std::numeric_limits<int>::max(),
         [&] { return save.guns[9]->ammo; }, std::numeric_limits<int>::max()},
        {kRoot + ">pug|Param:experience", -3, [&] { return save.dogs[1]->experience; }, 0},
        {kRoot + ">pug|Param:level", -3, [&] { return save.dogs[1]->level; }, 0},
        {kRoot + ">pug|Param:slot", 9, [&] { return save.dogs[1]->slot; }, 0},
        {kRoot + ">pug|Param:slot", 2, [&] { return save.dogs[1]->slot; }, 2},
    };
    for (const auto& c : cases) {
        // The stored type picks the setter, so that an int goes in as an int and a float as a
        // float.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    PlayerPrefs::SetInt(c.key, v);
                } else if constexpr (std::is_same_v<V, float>) {
                    PlayerPrefs::SetFloat(c.key, v);
                }
            },
            c.stored);
        // The cases share one store and one record, so a repeated key such as the armour's is
        // simply overwritten by the next case.
        save.Load();
        // Variants are equal only if they hold the same type as well as the same value, so an int
        // 0 would not pass for 0.0f. A slot of 9 loads as 0 and not as the nearest valid slot, and
        // an armour that is not a number loads as 0.
        EXPECT_EQ(c.loaded(), c.expected) << c.key;
    }
    // The true sum lies 95 above the largest int and is held there instead of wrapping round.
    EXPECT_EQ(game::SaturatingAdd(std::numeric_limits<int>::max() - 5, 100), std::numeric_limits<int>::max());
    // Subtracting the smallest int adds 2147483648, so the true result is beyond the range;
    // negating that number first would already overflow.
    EXPECT_EQ(game::SaturatingSubtract(10, std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    EXPECT_EQ(game::SaturatingAdd(-7, 3), -4);
}

TEST_F(PlayerSaveEntityTest, DumpLogsOneLinePerEntity) {
    save.buyedClothes = {"a", "b"};
    save.Dump();
    const auto lines = log.Messages(LogType::Log);
    // The player's own line, 4 garages, 12 guns and 2 dogs: 19 lines.
    ASSERT_EQ(lines.size(), 1u + 4 + 12 + 2);
    // Sets are shown by their size, so the two clothes appear as 2.
    EXPECT_EQ(lines[0],
              kRoot +
                  ": score=0, characterIndex=0, colorIndex=0, armor=0, buyedClothes=2, wearedClothes=0, "
                  "finishedQuests=0, bankDeposit=0, buyedAirplanes=0");
    EXPECT_EQ(lines[5], kRoot + ">Gun@Pistol: buyed=False, ammo=0, ammoReserve=0");
}

}  // namespace
