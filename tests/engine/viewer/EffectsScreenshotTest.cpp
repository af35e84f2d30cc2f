#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

constexpr int kWidth = 160, kHeight = 120;
// With the camera 10 m before the origin looking at it, the origin is the centre pixel; 3 m to the right is
// about 31 pixels right of it and 2 m up about 21 pixels above it.
constexpr int kCentreX = 80, kCentreY = 60, kRightX = 111, kUpY = 39;

class EffectsScreenshotTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        GameObject* camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
        camera->transform()->LookAt(Vector3::zero);
    }

    // A red cloud of particles at the system's origin, two metres across.
    ParticleSystem* Cloud(GameObject* o, const Color& color) {
        auto* system = o->AddComponent<ParticleSystem>();
        system->main().startSpeed = 0.0f;
        system->main().startSize = 2.0f;
        system->main().startColor = color;
        system->emission().rateOverTime = 50.0f;
        system->shape().enabled = false;
        return system;
    }

    // The screenshot's pixel at (x, y) from the top-left corner.
    Color32 Shot(int x, int y) {
        return test_support::TakeScreenshot(runtime, kWidth, kHeight, "effects-screenshot").At(x, y);
    }
};

bool Reddish(const Color32& c) {
    return c.r > 200 && c.g < 60 && c.b < 60;
}

TEST_F(EffectsScreenshotTest, ParticlesShowWhileTheirSystemHasThem) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, ParticleSystem*)> setUp;
        bool shown;
    } cases[] = {
        {"playing", [](GameObject*, ParticleSystem*) {}, true},
        {"paused keeps its particles", [](GameObject*, ParticleSystem* s) { s->Pause(); }, true},
        {"stopped and cleared",
         [](GameObject*, ParticleSystem* s) {
             s->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
         },
         false},
        {"cleared", [](GameObject*, ParticleSystem* s) { s->Clear(); }, false},
        {"on an inactive object", [](GameObject* o, ParticleSystem*) { o->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = Make("Smoke");
        ParticleSystem* system = Cloud(o, Color(1, 0, 0, 1));
        Step(0.1f, 2);
        ASSERT_GT(system->particleCount(), 0);
        c.setUp(o, system);
        EXPECT_EQ(Reddish(Shot(kCentreX, kCentreY)), c.shown);
        Object::DestroyImmediate(o);
    }
}

TEST_F(EffectsScreenshotTest, ParticlesNeverPlayedDrawNothing) {
    GameObject* o = Make("Idle");
    auto* system = Cloud(o, Color(1, 0, 0, 1));
    o->SetActive(false);
    system->main().playOnAwake = false;
    o->SetActive(true);
    Step(0.1f, 2);
    EXPECT_FALSE(Reddish(Shot(kCentreX, kCentreY)));
}

TEST_F(EffectsScreenshotTest, LocalParticlesFollowTheirObjectAndHalfAlphaBlendsWithTheSky) {
    GameObject* o = Make("Fire");
    o->transform()->SetPosition({3, 0, 0});
    ParticleSystem* system = Cloud(o, Color(1, 0, 0, 0.5f));
    system->emission().rateOverTime = 5.0f;  // one particle, not a pile of them
    Step(0.1f, 2);
    ASSERT_EQ(system->particleCount(), 1);
    const Color32 sky = Shot(kCentreX, kCentreY);
    const Color32 fire = Shot(kRightX, kCentreY);
    EXPECT_FALSE(Reddish(sky));
    // Half red over the blue-grey sky: redder than the sky, yet not pure red.
    EXPECT_GT(fire.r, sky.r);
    EXPECT_LT(fire.b, sky.b);
    EXPECT_GT(fire.b, 40);
}

TEST_F(EffectsScreenshotTest, ParticlesBehindAWallAreHidden) {
    GameObject* wall = Make("Wall");
    wall->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::Cube));
    auto material = std::make_shared<Material>();
    material->SetColor(Color(0, 1, 0, 1));
    wall->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    wall->transform()->SetPosition({0, 0, -3});
    wall->transform()->SetLocalScale({1, 1, 0.2f});
    Cloud(Make("Smoke"), Color(1, 0, 0, 1));
    Cloud(Make("Beside"), Color(1, 0, 0, 1))->transform()->SetPosition({3, 0, 0});
    Step(0.1f, 2);
    const Color32 behind = Shot(kCentreX, kCentreY);
    EXPECT_GT(behind.g, behind.r);
    EXPECT_TRUE(Reddish(Shot(kRightX, kCentreY)));
}

TEST_F(EffectsScreenshotTest, LinesDrawTheirColourAcrossTheirWidthInTheirSpace) {
    GameObject* o = Make("Rope");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetStartColor(Color(1, 0, 0, 1));
    line->SetEndColor(Color(1, 0, 0, 1));
    o->transform()->SetPosition({0, 2, 0});
    Step();
    EXPECT_TRUE(Reddish(Shot(kCentreX, kCentreY))) << "world space ignores the object";
    EXPECT_FALSE(Reddish(Shot(kCentreX, kUpY)));

    line->SetUseWorldSpace(false);
    EXPECT_FALSE(Reddish(Shot(kCentreX, kCentreY)));
    EXPECT_TRUE(Reddish(Shot(kCentreX, kUpY))) << "local space moves with the object";

    line->SetEnabled(false);
    EXPECT_FALSE(Reddish(Shot(kCentreX, kUpY)));
}

TEST_F(EffectsScreenshotTest, LineColoursAndWidthsSpreadAlongIt) {
    auto* line = Make("Beam")->AddComponent<LineRenderer>();
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}});
    line->SetStartWidth(0.1f);
    line->SetEndWidth(3.0f);
    line->SetStartColor(Color(0, 0, 1, 1));
    line->SetEndColor(Color(1, 0, 0, 1));
    Step();
    // Two metres up is outside the thin end of the line and inside its wide end; the red grows towards it.
    EXPECT_FALSE(Reddish(Shot(kWidth - kRightX, kCentreY + (kCentreY - kUpY) / 3)));
    const Color32 wide = Shot(kRightX + 15, kCentreY - 10);
    EXPECT_GT(wide.r, 180);
    EXPECT_LT(wide.b, 80);
}

TEST_F(EffectsScreenshotTest, TrailsShowWhereTheirObjectWentUntilDisabled) {
    GameObject* o = Make("Skid");
    auto* trail = o->AddComponent<TrailRenderer>();
    trail->SetStartWidth(0.5f);
    trail->SetEndWidth(0.5f);
    auto material = std::make_shared<Material>();
    material->SetColor(Color(1, 0, 0, 1));
    trail->SetSharedMaterial(material);
    for (int x = -5; x <= 5; ++x) {
        o->transform()->SetPosition({static_cast<float>(x), 0, 0});
        Step();
    }
    ASSERT_GT(trail->positionCount(), 2);
    EXPECT_TRUE(Reddish(Shot(kCentreX, kCentreY)));
    EXPECT_FALSE(Reddish(Shot(kCentreX, kUpY)));

    trail->SetEnabled(false);
    EXPECT_FALSE(Reddish(Shot(kCentreX, kCentreY)));
}

}  // namespace
