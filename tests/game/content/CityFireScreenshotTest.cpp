// The generated city's parked sedan, shot until its engine burns in front of the player: the screenshot
// shows the fire's flames where its particles are, in fire's colours, over what stood there before.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "tests/game/content/CityGameScene.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

class CityFireScreenshotTest : public contenttest::CityGameScene {
protected:
    static constexpr int kWidth = 320, kHeight = 180;

    // The screenshot's red, green and blue at the world point.
    Color32 ShotAt(const Vector3& world) {
        const test_support::Screenshot shot =
            test_support::TakeScreenshot(runtime, kWidth, kHeight, "city-fire-shot");
        const Vector3 view = Camera::main()->WorldToViewportPoint(world);
        EXPECT_TRUE(view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0) << "in sight";
        const int x = std::clamp(static_cast<int>(view.x * kWidth), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>((1.0f - view.y) * kHeight), 0, kHeight - 1);
        return shot.At(x, y);
    }
};

TEST_F(CityFireScreenshotTest, AShotSedansEngineFireShowsInFlamesWhereItBurns) {
    GameObject* player = GameObject::FindWithTag(game::Tags::Player);
    ASSERT_NE(player, nullptr);
    Step(0.02f, 20);
    game::VehicleExplosion* car = nullptr;
    for (auto* e : FindObjectsOfType<game::VehicleExplosion>())
        if (e->gameObject()->name() == "Parked Sedan" && e->GetComponent<game::Health>()) {
            car = e;
            break;
        }
    ASSERT_NE(car, nullptr);
    // Parked across the street before the player, who looks north up it.
    const Vector3 spot = player->transform()->position() + Vector3(2, 0.5f, 9);
    car->transform()->SetPosition(spot);
    car->GetComponent<Rigidbody>()->SetPosition(spot);
    Step(0.02f, 30);
    const Vector3 engine = car->engineFire2->transform()->position() + Vector3(0, 0.5f, 0);
    const Color32 before = ShotAt(engine);

    auto* health = car->GetComponent<game::Health>();
    health->ApplyDamage(health->GetCurrentHealthNumeric() - 0.15f * health->maxHealth,
                        game::DamageTypes::Shot, nullptr);
    Step(0.02f, 100);
    ASSERT_TRUE(car->engineFire2->activeSelf());
    // Where the flames are thickest: the middle of the big fire's particles.
    Vector3 middle;
    int count = 0;
    for (ParticleSystem* flames : car->engineFire2->GetComponentsInChildren<ParticleSystem>())
        for (const ParticleSystem::Particle& p : flames->particles()) {
            const bool local = flames->main().simulationSpace == ParticleSystemSimulationSpace::Local;
            middle += local ? flames->transform()->TransformPoint(p.position) : p.position;
            ++count;
        }
    ASSERT_GT(count, 10);
    middle /= static_cast<float>(count);
    EXPECT_LT(Vector3::Distance(middle, engine), 3.0f) << "the flames rise from the engine";
    const Color32 burning = ShotAt(middle);
    EXPECT_GT(burning.r, 180) << "fire is bright";
    EXPECT_GT(burning.r, burning.b + 80) << "and orange";
    EXPECT_GT(std::abs(burning.r - before.r) + std::abs(burning.b - before.b), 60) << "over what was there";
}

}  // namespace
