// The player killed in the generated city: the death screen 3 s later, and 3 s after that he stands at the
// hospital, healed, no longer wanted, the death penalty gone from his money, and he can walk off.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "game/ai/spawners/PlayerRespawner.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/status/CrimeManager.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

// Kills the player through his health component and follows the respawn by stepping the scene in
// game time, checking its state at chosen moments. The test runs as one story, so its order
// matters: money and wanted level are set before the death, the place of death is kept to compare
// later positions with, and the resume button is pressed before the walking key is queued.
class CityRespawnTest : public contenttest::CityGameScene {
protected:
    // Turns seconds into whole frames of 0.02 s; the added 0.5 keeps a quotient just under a whole
    // number from losing a frame when the cast truncates. 3.2 s gives 160 steps.
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }
};

TEST_F(CityRespawnTest, TheKilledPlayerWakesAtTheHospitalLessThePenalty) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    GameObject* hospital = GameObject::Find("HospitalSpawnPosition");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(hospital, nullptr);
    auto* health = player->GetComponent<Health>();
    auto* crime = ServiceLocator::Get<CrimeManager>();
    auto* panels = ServiceLocator::Get<PanelsManager>();
    PlayerSaveEntity* save = ServiceLocator::Get<SaveEntities>()->PlayerSave();
    ASSERT_TRUE(health && crime && panels && save);
    save->score = 350;
    crime->SetCrime(crime->criminalityTresholds[1] + 1.0f);
    Seconds(0.5f);
    ASSERT_GE(crime->StarCount(), 2);
    const Vector3 diedAt = player->transform()->position();
    // With more than 20 m between them, no single place can pass both later checks, within 5 m of
    // the death and within 2 m of the hospital.
    ASSERT_GT(Vector3::Distance(diedAt, hospital->transform()->position()), 20.0f);

    health->ApplyDamage(health->maxHealth * 2.0f, DamageTypes::Shot, nullptr);
    ASSERT_TRUE(health->Dead());
    Seconds(3.2f);
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Dead)) << "the death screen";
    EXPECT_LT(Vector3::Distance(player->transform()->position(), diedAt), 5.0f) << "still where he fell";

    // Brings the time since the death to 6.2 s, which leaves 0.2 s of slack after the respawn is
    // due.
    Seconds(3.0f);
    const Vector3 woke = player->transform()->position();
    EXPECT_LT(Vector3::Distance(woke, hospital->transform()->position()), 2.0f) << "at the hospital";
    EXPECT_FALSE(health->Dead());
    EXPECT_FLOAT_EQ(health->GetCurrentHealthNumeric(), health->maxHealth);
    EXPECT_EQ(crime->StarCount(), 0) << "no longer wanted";
    EXPECT_EQ(save->score, 150) << "the penalty of 200 taken";
    // Read from the store and not from the save object, so a penalty taken only in memory would
    // fail here.
    EXPECT_EQ(store.GetInt("SaveRoot>playerSave|Param:score"), 150) << "and saved at once";
    EXPECT_EQ(ServiceLocator::Get<PlayerRespawner>()->LostMoney, 200);
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Respawn));

    // The respawn panel holds the game until Continue; then the stick walks him away from the door.
    GameObject* resume = GameObject::Find("CancelButton");
    ASSERT_NE(resume, nullptr);
    resume->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(panels->CompareActivePanel(PanelType::Game));
    EXPECT_FALSE(player->GetComponent<RagdollHelper>()->Ragdolled());
    // The key counts as held until the KeyUp below, so he walks for the whole 2 s, 100 frames.
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
    Seconds(2.0f);
    InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::W));
    EXPECT_GT(Vector3::Distance(player->transform()->position(), woke), 1.5f) << "walks off";
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

}  // namespace
