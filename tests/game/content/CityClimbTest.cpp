// A climb in the generated game scene: the player, made as the game makes it, walks into the south face of
// a low climbable building near the start, climbs it and stands up on its roof.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/player/character/PlayerCreator.h"
#include "game/player/modules/ClimbController.h"
#include "tests/support/Characters.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

class CityClimbTest : public test_support::EngineTest {
protected:
    static void SetUpTestSuite() { game::RegisterTypes(); }
    CityClimbTest() {
        PlayerPrefs::SetStore(&store);
        ServiceLocator::Reset();
        SceneManager::LoadScene("SmallCity (Simple)");
        Step(0.02f, 2);
        if (GameSettings* settings = SettingsManager::GameSettings())
            settings->ControlMode = ControlMode::Touch;
        TouchInput::SetKeyBindings(*TouchKeyBindings::Parse(
            R"({"axes": {"VerticalJoystick": {"negative": "s", "positive": "w"}}})", "city climb bindings"));
    }
    ~CityClimbTest() override {
        ServiceLocator::Reset();
        PlayerPrefs::SetStore(nullptr);
    }
    // The scene's creator is switched off until it has its characters, as the game app does it.
    GameObject* CreatePlayer() {
        for (PlayerCreator* creator : FindObjectsOfType<PlayerCreator>(true)) {
            for (GameObject* character : test_support::Characters::PlayerCharacters())
                creator->playerPrefabs.emplace_back(character);
            creator->gameObject()->SetActive(true);
        }
        return GameObject::FindWithTag(Tags::Player);
    }
    PreferenceStore store;
};

TEST_F(CityClimbTest, ThePlayerClimbsABuildingAndStandsOnItsRoof) {
    GameObject* player = CreatePlayer();
    ASSERT_NE(player, nullptr);
    Step(0.02f, 10);
    const Vector3 start = player->transform()->position();

    // The lowest climbable building within 120 m whose south face has room in front of it.
    BoxCollider* building = nullptr;
    Vector3 spot;
    float best = 1e9f;
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
        if (box->gameObject()->layer() != Layers::Climbable)
            continue;
        const Bounds b = box->bounds();
        const Vector3 front(b.center.x, 0.0f, b.min().z - 1.2f);
        if (Vector3::Distance(front, Vector3(start.x, 0, start.z)) > 120.0f || b.size().y >= best ||
            b.size().x < 4.0f)
            continue;
        RaycastHit floor;
        if (!Physics::Raycast(front + Vector3(0, b.max().y + 5, 0), Vector3::down, floor, b.max().y + 10))
            continue;
        const Vector3 feet = floor.point();
        if (std::abs(feet.y - b.min().y) > 0.3f ||
            Physics::CheckSphere(feet + Vector3(0, 0.9f, 0), 0.5f, ~(1 << Layers::Player)))
            continue;
        RaycastHit ahead;
        if (!Physics::Raycast(feet + Vector3(0, 1, 0), Vector3::forward, ahead, 2.0f) ||
            ahead.collider() != box)
            continue;
        building = box;
        spot = feet;
        best = b.size().y;
    }
    ASSERT_NE(building, nullptr);
    const Bounds b = building->bounds();
    EXPECT_GT(b.size().y, 3.0f);  // well above the character

    // The camera looks north at the start, so the stick's forward is north.
    ASSERT_NE(Camera::main(), nullptr);
    ASSERT_GT(Vector3::Dot(Camera::main()->transform()->forward(), Vector3::forward), 0.7f);
    player->transform()->SetPositionAndRotation(spot, Quaternion::identity);
    Step(0.02f, 10);
    auto* climb = player->GetComponent<ClimbController>();
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
    bool climbed = false;
    for (int i = 0; i < 250 && !climbed; ++i) {
        Step(0.02f);
        climbed = climb->Running();
    }
    ASSERT_TRUE(climbed);
    const int steps = static_cast<int>((b.size().y + 5.0f) / 0.02f);
    for (int i = 0; i < steps && climb->Running(); ++i)
        Step(0.02f);
    EXPECT_FALSE(climb->Running());
    InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::W));
    Step(0.02f, 100);

    const Vector3 end = player->transform()->position();
    EXPECT_NEAR(end.y, b.max().y, 0.15f) << building->gameObject()->name();
    EXPECT_GT(end.z, b.min().z);
    EXPECT_LT(end.z, b.max().z);
    EXPECT_GT(end.x, b.min().x);
    EXPECT_LT(end.x, b.max().x);
    EXPECT_GT(player->transform()->up().y, 0.999f);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

}  // namespace
