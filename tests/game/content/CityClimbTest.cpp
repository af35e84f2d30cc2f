// A climb in the generated game scene: the player, made by the scene as the game makes him, walks into the
// south face of a low climbable building near the start, climbs it, stands up on its roof, walks on over
// its far edge and glides down.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/TouchInput.h"
#include "game/GameTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/core/settings/SettingsManager.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityClimbTest : public contenttest::CityGameScene {};

TEST_F(CityClimbTest, ThePlayerClimbsABuildingStandsOnItsRoofAndGlidesDownFromIt) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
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

    // On across the roof and over its north edge: the fall turns into a glide, at a speed a person could
    // glide at, and ends on the ground (or a lower roof) on foot.
    auto* modes = player->GetComponent<CharacterModesHandler>();
    auto* body = player->GetComponent<Rigidbody>();
    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
    bool glided = false;
    float fastest = 0.0f;
    for (int i = 0; i < 500 && !(glided && modes->GetRunningMode() == CharacterMode::Default &&
                                 player->transform()->position().y < b.max().y - 2.0f);
         ++i) {
        Step(0.02f);
        glided = glided || modes->GetRunningMode() == CharacterMode::Glide;
        fastest = std::max(fastest, body->velocity().magnitude());
    }
    InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::W));
    Step(0.02f, 100);
    EXPECT_TRUE(glided);
    EXPECT_LT(fastest, 25.0f);
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Default);
    EXPECT_LT(player->transform()->position().y, b.max().y - 2.0f);
    EXPECT_GT(player->transform()->position().z, b.max().z);
    EXPECT_LT(std::abs(body->velocity().y), 0.5f);
    EXPECT_GT(player->GetComponent<Health>()->GetCurrentHealthNumeric(), 0.0f);
    EXPECT_EQ(log.Count(LogType::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
}

}  // namespace
