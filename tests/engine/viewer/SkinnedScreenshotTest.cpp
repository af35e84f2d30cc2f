// Skinned meshes in the viewer: each vertex follows its bone, bent by the bone's pose over the bind pose,
// and each sub-mesh is drawn in the material of its slot.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Paint(const Color& c) {
    auto m = std::make_shared<Material>();
    m->SetColor(c);
    return m;
}

// A flat square (facing the camera, -z) of the size around `center`, its vertices on one bone.
void Square(std::vector<Vector3>& vertices, std::vector<BoneWeight>& weights, std::vector<int>& triangles,
            const Vector3& center, float size, int bone) {
    const int first = static_cast<int>(vertices.size());
    const float h = size / 2;
    for (const Vector3& corner :
         {Vector3(-h, -h, 0), Vector3(-h, h, 0), Vector3(h, h, 0), Vector3(h, -h, 0)}) {
        vertices.push_back(center + corner);
        BoneWeight w;
        w.boneIndex0 = bone;
        w.weight0 = 1;
        weights.push_back(w);
    }
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

class SkinnedScreenshotTest : public test_support::EngineTest {
protected:
    SkinnedScreenshotTest() {
        GameObject* camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
        Make("Sun")->AddComponent<Light>()->SetType(LightType::Directional);
        // Two bones 2 m apart; the right one carries a red square, the left a green one (the second
        // sub-mesh). The red square is modelled at the mesh's origin: the right bone's bind pose places it.
        GameObject* root = Make("Figure");
        left = Make("Left", root)->transform();
        left->SetLocalPosition({-2, 0, 0});
        right = Make("Right", root)->transform();
        right->SetLocalPosition({2, 0, 0});
        auto mesh = std::make_shared<Mesh>();
        std::vector<Vector3> vertices;
        std::vector<BoneWeight> weights;
        std::vector<int> red, green;
        Square(vertices, weights, red, Vector3::zero, 1.5f, 1);
        Square(vertices, weights, green, {-2, 0, 0}, 1.5f, 0);
        mesh->SetVertices(vertices);
        mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3::back));
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles(red, 0);
        mesh->SetTriangles(green, 1);
        mesh->SetBoneWeights(weights);
        // Bone 0 binds where it stands; bone 1's part was modelled at the origin.
        mesh->SetBindposes(
            {Matrix4x4::TRS({2, 0, 0}, Quaternion::identity, Vector3::one), Matrix4x4::identity});
        auto* skin = Make("Model", root)->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetBones({left, right});
        skin->SetSharedMaterials({Paint({0.9f, 0.1f, 0.1f, 1}), Paint({0.1f, 0.9f, 0.1f, 1})});
    }

    // The screenshot's pixel at a world point on the plane z = 0, seen by the camera.
    Color32 PixelAt(const Vector3& world) {
        Step();
        const test_support::Screenshot shot =
            test_support::TakeScreenshot(runtime, 200, 150, "city-skinned-" + std::to_string(++shots));
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        return shot.At(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
    }

    static bool Red(const Color32& c) { return c.r > 150 && c.g < 100; }
    static bool Green(const Color32& c) { return c.g > 150 && c.r < 100; }

    Transform* left = nullptr;
    Transform* right = nullptr;
    int shots = 0;
};

TEST_F(SkinnedScreenshotTest, EachPartFollowsItsBoneInItsSubMeshsColour) {
    EXPECT_TRUE(Red(PixelAt({2, 0, 0})));
    EXPECT_TRUE(Green(PixelAt({-2, 0, 0})));
    EXPECT_FALSE(Red(PixelAt({0, 0, 0})) || Green(PixelAt({0, 0, 0})));
    // The right bone moves up and the left one turns about its own centre: the red square goes with its
    // bone, the green one stays put (it is centred on its bone).
    right->SetLocalPosition({2, 2, 0});
    left->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_TRUE(Red(PixelAt({2, 2, 0})));
    EXPECT_FALSE(Red(PixelAt({2, -0.5f, 0})));
    EXPECT_TRUE(Green(PixelAt({-2, 0, 0})));
    // Turned 45 degrees, the green square's corner now reaches past its old edge straight above the bone.
    EXPECT_TRUE(Green(PixelAt({-2, 0.95f, 0})));
}

}  // namespace
