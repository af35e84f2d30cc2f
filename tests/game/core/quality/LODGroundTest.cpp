/*
 * Checks a script that turns a ground renderer on only while the camera is within a band of
 * horizontal distances. The fixture places the ground and a tagged camera, and ShownFrom moves the
 * camera, runs a frame and reads the renderer's flag.
 */
#include "game/core/quality/LODGround.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/core/GameTest.h"

namespace {

using engine::Vector3;

class LODGroundTest : public coretest::GameTest {
protected:
    LODGroundTest() {
        runtime.settings().AddTag("MainCamera");
        auto* cameraObject = Make("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        // The camera is not handed to the script, which has to find it by itself.
        camera = cameraObject->transform();
        auto* ground = Make("far ground");
        ground->transform()->SetPosition(Vector3(100, 0, 200));
        renderer = ground->AddComponent<engine::MeshRenderer>();
        lod = ground->AddComponent<game::LODGround>();
    }

    // Moves the camera to the point and runs a frame; whether the ground is drawn.
    bool ShownFrom(const Vector3& eye) {
        camera->SetPosition(eye);
        Step();
        return renderer->enabled();
    }

    engine::Transform* camera = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    game::LODGround* lod = nullptr;
};

TEST_F(LODGroundTest, ShowsOnlyBetweenTheNearAndFarDistances) {
    // The ground stands at x 100, z 200. From z 799.9 the distance is 599.9 and too near, while z
    // 800 gives exactly 600 and shows it.
    EXPECT_FALSE(ShownFrom(Vector3(100, 0, 200)));
    EXPECT_FALSE(ShownFrom(Vector3(100, 0, 799.9f)));
    EXPECT_TRUE(ShownFrom(Vector3(100, 0, 800)));      // exactly the near distance
    EXPECT_FALSE(ShownFrom(Vector3(100, 5000, 300)));  // height does not count
    EXPECT_TRUE(ShownFrom(Vector3(100 + 600, 0, 200)));
}

TEST_F(LODGroundTest, TheFarDistanceHidesItAgain) {
    lod->dist_far = 1000.0f;
    // 1199 - 200 is 999, inside the band; 1200 - 200 is 1000 and already outside. The near limit
    // belongs to the band, the far limit does not.
    EXPECT_TRUE(ShownFrom(Vector3(100, 0, 1199)));
    EXPECT_FALSE(ShownFrom(Vector3(100, 0, 1200)));
    // The distances are taken at the first frame.
    lod->dist_far = 5000.0f;
    // The distance here is 1100, which a far limit of 5000 would allow; it stays hidden because
    // 1000 is still in force.
    EXPECT_FALSE(ShownFrom(Vector3(100, 0, 1300)));
}

TEST_F(LODGroundTest, WithoutARendererItSaysSoAndDoesNothing) {
    auto* bare = Make("bare");
    bare->AddComponent<game::LODGround>();
    Step();
    EXPECT_EQ(
        log.Messages(engine::LogType::Error),
        std::vector<std::string>{"Component 'engine::Renderer' not found on game object with name 'bare'."});
}

}  // namespace
