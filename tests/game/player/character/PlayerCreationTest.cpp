/*
 * Checks how a player comes into a scene from the saved character and colour, and how the menu's
 * selector browses the characters and saves a choice. The creation tests write the save first,
 * then run a creator and compare the new object with the facade, the shown material and the log.
 * The selector tests also set the save before Build, because the selector starts from it. Log
 * counts matter as much as objects here: a fallback has to be reported, and a normal start has to
 * stay silent.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/health/Health.h"
#include "game/player/character/PlayerColorButton.h"
#include "game/player/character/PlayerColorManager.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/character/PlayerSwitch.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/ui/clothes/ClothesManager.h"
#include "tests/game/player/PlayerScene.h"

using namespace engine;

namespace playertest {

class PlayerCreationTest : public PlayerScene {
protected:
    // The index goes straight into the list with no bounds check, so callers pass one that the
    // player's materials have.
    const std::shared_ptr<Material>& Colour(GameObject* player, int index) {
        return player->GetComponent<game::PlayerColorManager>()->materials[static_cast<size_t>(index)];
    }
    // Returns the renderer's shared material, so tests compare pointers: the very material of the
    // list has to be in use, not a lookalike.
    std::shared_ptr<Material> Shown(GameObject* player) {
        return player->GetComponent<game::PlayerColorManager>()->_renderer->sharedMaterial();
    }
};

TEST_F(PlayerCreationTest, ThePlayerComesFromTheSavedCharacterAndColourAtTheMarker) {
    saves->PlayerSave()->characterIndex = 1;
    saves->PlayerSave()->colorIndex = 1;
    marker->transform()->SetPositionAndRotation({3, 0, 4}, Quaternion::Euler(0, 90, 0));
    GameObject* player = CreatePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name(), "Heroine(Clone)");
    EXPECT_TRUE(player->CompareTag(game::Tags::Player));
    EXPECT_EQ(player->transform()->position(), Vector3(3, 0, 4));
    EXPECT_EQ(player->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(player->GetComponent<game::PlayerColorManager>()->ColorIndex(), 1);
    EXPECT_EQ(Shown(player), Colour(player, 1));

    // The facade holds the new player's parts.
    game::PlayerModel* m = model();
    EXPECT_EQ(m->GameObject(), player);
    EXPECT_EQ(m->Transform(), player->transform());
    EXPECT_EQ(m->Rigidbody(), player->GetComponent<Rigidbody>());
    EXPECT_EQ(m->RagdollHelper(), player->GetComponent<game::RagdollHelper>());
    EXPECT_EQ(m->Health(), player->GetComponent<game::Health>());
    EXPECT_EQ(m->ShotController(), player->GetComponent<game::ShotController>());
    EXPECT_EQ(m->FightController(), player->GetComponent<game::AdvancedFightController>());
    EXPECT_EQ(m->WeaponInventory(), player->GetComponent<game::WeaponInventory>());
    EXPECT_EQ(m->ClimbController(), player->GetComponent<game::ClimbController>());
    EXPECT_EQ(m->RopeController(), player->GetComponent<game::RopeController>());
    EXPECT_EQ(m->PlayerMonitor(), player->GetComponent<game::PlayerMonitor>());
    EXPECT_NE(m->ClothesManager(), nullptr);
    EXPECT_EQ(m->PelvisTransform(), player->transform()->Find("Armature/Hips"));
    // The streamed message is evaluated only when the check fails, and then the log has an entry
    // for front() to return.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0) << log.Entries().front().message;

    // The new player stands on the ground and the scene's next creator makes no second one.
    Step(0.02f, 10);
    EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.02f);
    CreatePlayer();
    EXPECT_EQ(FindObjectsOfType<game::PlayerController>().size(), 1u);
}

TEST_F(PlayerCreationTest, IndicesOutsideTheListsFallBackToTheFirstEntry) {
    // Each case has one index out of range, hence one warning per case. The other index must
    // survive: {-1, 1} falls back to the first character but keeps colour 1, and {1, 7} keeps the
    // second character in colour 0.
    struct Case {
        int character, colour;
        const char* name;
        int shownColour;
    };
    for (const Case& c : {Case{2, 0, "Hero(Clone)", 0}, Case{-1, 1, "Hero(Clone)", 1},
                          Case{1, 7, "Heroine(Clone)", 0}, Case{0, -3, "Hero(Clone)", 0}}) {
        // A creator makes nothing while a player exists, so the last case's player has to be gone
        // at once, not at the end of the frame.
        if (GameObject* old = model()->GameObject())
            Object::DestroyImmediate(old);
        log.Clear();
        saves->PlayerSave()->characterIndex = c.character;
        saves->PlayerSave()->colorIndex = c.colour;
        GameObject* player = CreatePlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->name(), c.name);
        EXPECT_EQ(Shown(player), Colour(player, c.shownColour)) << c.character << " " << c.colour;
        EXPECT_EQ(log.Count(LogType::Warning), 1);  // the save reports the index it could not use
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
}

TEST_F(PlayerCreationTest, WithoutTheMarkerThePlayerIsMadeAtTheOriginAndTheMissIsLogged) {
    Object::DestroyImmediate(marker);
    GameObject* player = CreatePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform()->position(), Vector3::zero);
    // Comparing the whole list also proves that the missing marker is the only error and is logged
    // once.
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Game object with tag 'PlayerInitPosition' was not found."});
}

TEST_F(PlayerCreationTest, WithoutTemplatesNothingIsMadeAndTheCreatorSaysSo) {
    GameObject* holder = Make("Creator");
    holder->AddComponent<game::PlayerCreator>();
    // An empty template list has no first entry to fall back to, so the facade stays empty and the
    // message gives the index as -1.
    EXPECT_EQ(model()->GameObject(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "PlayerCreator on 'Creator' has no character template -1; no player was made."));
}

TEST_F(PlayerCreationTest, ASceneWithAPlayerKeepsIt) {
    GameObject* existing = Make("Existing");
    existing->SetTag(game::Tags::Player);
    CreatePlayer();
    // The existing object has the tag but no PlayerController, so a count of zero means that the
    // creator made nobody.
    EXPECT_EQ(FindObjectsOfType<game::PlayerController>().size(), 0u);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(PlayerCreationTest, TheRootFacadeReportsThePreviousPlayerOnASwitch) {
    game::PlayerModel facade(nullptr, true);
    std::vector<game::PlayerModel*> reports;
    facade.OnSwitch.Add({this, [&](game::PlayerModel* previous) { reports.push_back(previous); }});
    GameObject* first = CreatePlayer();
    facade.SetPlayer(first);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], nullptr);
    // Instantiated directly, because a creator would find the first player and make no second one.
    GameObject* second = Instantiate(test_support::Characters::PlayerCharacters()[1]);
    facade.SetPlayer(second);
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_NE(reports[1], nullptr);
    // The report must still answer for the first player's parts, although the facade already holds
    // the second.
    EXPECT_EQ(reports[1]->GameObject(), first);
    EXPECT_EQ(reports[1]->Health(), first->GetComponent<game::Health>());
    EXPECT_EQ(facade.GameObject(), second);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // A bare object is held too; what it lacks is logged by name.
    facade.SetPlayer(Make("Bare"));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Component 'game::RagdollHelper' not found on game object with name 'Bare'."));
    EXPECT_FALSE(log.Contains(LogType::Error,
                              "Component 'game::RopeController' not found on game object with name 'Bare'."));
    EXPECT_EQ(facade.Rigidbody(), nullptr);
}

TEST_F(PlayerCreationTest, ColourIndicesOutsideTheMaterialsKeepTheColour) {
    GameObject* player = CreatePlayer();
    auto* colours = player->GetComponent<game::PlayerColorManager>();
    colours->SetColorIndex(1);
    // These are the nearest indices on either side of the two materials. Colour 1 is set
    // beforehand so that a fall back to colour 0, as happens with a saved index, would be noticed.
    for (int bad : {-1, 2}) {
        colours->SetColorIndex(bad);
        EXPECT_EQ(colours->ColorIndex(), 1);
        EXPECT_EQ(Shown(player), Colour(player, 1));
    }
    GameObject* button = Make("Blue");
    auto* colourButton = button->AddComponent<game::PlayerColorButton>();
    colourButton->colorIndex = 0;
    colourButton->OnClick();
    EXPECT_EQ(colours->ColorIndex(), 0);
}

// The character selector of the menu: ready-made characters, shown one at a time.
class PlayerSwitchTest : public PlayerScene {
protected:
    // The holder stays inactive until the list is full, so the selector starts with its characters
    // in place. The two templates alternate, which gives characters 0 and 2 the same one; the
    // numbered names tell them apart. Set the save before calling this.
    void Build(int count) {
        GameObject* holder = Make("Selector");
        holder->SetActive(false);
        selector = holder->AddComponent<game::PlayerSwitch>();
        auto templates = test_support::Characters::PlayerCharacters();
        for (int i = 0; i < count; ++i) {
            GameObject* c = Instantiate(templates[static_cast<size_t>(i % 2)]);
            c->SetName("Character " + std::to_string(i));
            selector->players.emplace_back(c);
        }
        holder->SetActive(true);
    }
    // Returns the one active character, or null if none is, and fails the test when it meets a
    // second.
    GameObject* Shown() {
        GameObject* shown = nullptr;
        for (auto& p : selector->players)
            if (p->activeSelf()) {
                EXPECT_EQ(shown, nullptr) << "two characters shown";
                shown = p.get();
            }
        return shown;
    }
    int ShownColour() { return model()->ColorManager()->ColorIndex(); }
    game::PlayerSwitch* selector = nullptr;
};

TEST_F(PlayerSwitchTest, StartsOnTheSavedCharacterWithItsColourAndInputOff) {
    saves->PlayerSave()->characterIndex = 2;
    saves->PlayerSave()->colorIndex = 1;
    Build(3);
    EXPECT_EQ(Shown(), selector->players[2].get());
    EXPECT_EQ(model()->GameObject(), selector->players[2].get());
    EXPECT_EQ(ShownColour(), 1);
    EXPECT_FALSE(selector->players[2]->GetComponent<game::PlayerController>()->controlled);
}

TEST_F(PlayerSwitchTest, BrowsingWrapsAndShowsTheSavedColourOnlyOnTheSavedCharacter) {
    saves->PlayerSave()->characterIndex = 2;
    saves->PlayerSave()->colorIndex = 1;
    Build(3);
    selector->MoveRight();
    EXPECT_EQ(selector->CurrentIndex(), 0);
    EXPECT_EQ(ShownColour(), 0);
    selector->MoveLeft();
    EXPECT_EQ(selector->CurrentIndex(), 2);
    EXPECT_EQ(ShownColour(), 1);
    selector->MoveLeft();
    selector->MoveLeft();
    // Three moves to the left make a full circle of the three characters: 2, 1, 0 and back to 2.
    selector->MoveLeft();
    EXPECT_EQ(selector->CurrentIndex(), 2);
    EXPECT_EQ(Shown(), selector->players[2].get());
}

TEST_F(PlayerSwitchTest, ASingleCharacterStaysShown) {
    Build(1);
    selector->MoveRight();
    EXPECT_EQ(selector->CurrentIndex(), 0);
    selector->MoveLeft();
    EXPECT_EQ(Shown(), selector->players[0].get());
}

TEST_F(PlayerSwitchTest, ConfirmingSavesTheChoiceAndLeavingRestoresItWritingNothing) {
    Build(2);
    selector->MoveRight();
    model()->ColorManager()->SetColorIndex(1);
    // Neither browsing nor recolouring has touched the save, so reverting returns to its character
    // 0 and colour 0. The key check shows that nothing was written on the way.
    selector->Revert();
    EXPECT_EQ(selector->CurrentIndex(), 0);
    EXPECT_EQ(ShownColour(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("SaveRoot>playerSave|Param:characterIndex"));

    selector->MoveRight();
    model()->ColorManager()->SetColorIndex(1);
    selector->SaveCurrent();
    EXPECT_EQ(saves->PlayerSave()->characterIndex, 1);
    EXPECT_EQ(saves->PlayerSave()->colorIndex, 1);
    // The choice has to be in the stored preferences as well as in the save object in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("SaveRoot>playerSave|Param:characterIndex"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SaveRoot>playerSave|Param:colorIndex"), 1);
}

}  // namespace playertest
