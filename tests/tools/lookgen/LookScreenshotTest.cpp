// What the viewer shows of the look: a dressed figure walking is drawn differently from one standing,
// dressing fails clearly, the kinds of people differ, pick-ups and markers turn their emblems.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "engine/anim/Anim.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tools/lookgen/FigureMesh.h"
#include "tools/lookgen/Outfits.h"

using namespace engine;

namespace {

class LookScreenshotTest : public test_support::EngineTest {
protected:
    LookScreenshotTest() : library(ContentLibrary::Of(runtime)) {
        game::RegisterTypes();
        GameObject* camera = Make("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition({1.2f, 1.3f, 2.6f});
        camera->transform()->LookAt(Vector3(0, 0.9f, 0));
        GameObject* sun = Make("Sun");
        sun->AddComponent<Light>()->SetType(LightType::Directional);
        sun->transform()->SetEulerAngles({50, -30, 0});
        GameObject* ground = Make("Ground");
        ground->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::Plane));
        auto grass = std::make_shared<Material>();
        grass->SetColor({0.3f, 0.5f, 0.3f, 1});
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(grass);
    }

    // An undressed character with the characters' rig.
    GameObject* Rig(const std::string& name) {
        GameObject* root = Make(name);
        struct Bone {
            const char* path;
            Vector3 position;
        };
        const Bone rig[] = {
            {"Armature", {0, 0, 0}},
            {"Armature/Hips", {0, 1.0f, 0}},
            {"Armature/Hips/Spine", {0, 0.12f, 0}},
            {"Armature/Hips/Spine/Chest", {0, 0.3f, 0}},
            {"Armature/Hips/Spine/Chest/Head", {0, 0.25f, 0}},
            {"Armature/Hips/Spine/Chest/LeftUpperArm", {-0.2f, 0.2f, 0}},
            {"Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm", {-0.28f, 0, 0}},
            {"Armature/Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand", {-0.28f, 0, 0}},
            {"Armature/Hips/Spine/Chest/RightUpperArm", {0.2f, 0.2f, 0}},
            {"Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm", {0.28f, 0, 0}},
            {"Armature/Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand", {0.28f, 0, 0}},
            {"Armature/Hips/LeftUpperLeg", {-0.1f, -0.05f, 0}},
            {"Armature/Hips/LeftUpperLeg/LeftLowerLeg", {0, -0.43f, 0}},
            {"Armature/Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot", {0, -0.42f, 0}},
            {"Armature/Hips/RightUpperLeg", {0.1f, -0.05f, 0}},
            {"Armature/Hips/RightUpperLeg/RightLowerLeg", {0, -0.43f, 0}},
            {"Armature/Hips/RightUpperLeg/RightLowerLeg/RightFoot", {0, -0.42f, 0}},
        };
        for (const Bone& bone : rig) {
            const std::string path = bone.path;
            const auto slash = path.rfind('/');
            GameObject* parent = slash == std::string::npos
                                     ? root
                                     : root->transform()->Find(path.substr(0, slash))->gameObject();
            Make(path.substr(slash + 1), parent)->transform()->SetLocalPosition(bone.position);
        }
        return root;
    }

    // A person with the characters' rig, dressed in the outfit and run by the human controller.
    Animator* Person(const std::string& outfit) {
        GameObject* root = Rig(outfit);
        std::string error;
        EXPECT_NE(lookgen::DressFigure(root, *lookgen::FindOutfit(outfit), library, error), nullptr) << error;
        auto* animator = root->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(
            AnimatorController::LoadResource(library.root(), "Animators/Human"));
        return animator;
    }

    // The screenshot's pixels (RGBA, rows from the top), kept under the temporary folder when
    // CITY_KEEP_SCREENSHOT is set.
    std::string Shot(const std::string& name) {
        return test_support::TakeScreenshot(runtime, 320, 240, "city-look-" + name).rgba;
    }

    // How many pixels of two shots differ clearly.
    static int Differing(const std::string& a, const std::string& b) {
        int n = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60;
        return n;
    }

    ContentLibrary& library;
};

TEST_F(LookScreenshotTest, AFigureWalkingIsDrawnDifferentlyFromOneStanding) {
    Animator* person = Person("Pedestrian");
    Step(0.02f, 25);
    const std::string standing = Shot("standing");
    Step(0.02f, 10);
    const std::string stillStanding = Shot("still-standing");
    person->SetFloat("Forward", 0.5f);
    Step(0.02f, 12);
    const std::string walking = Shot("walking");
    // Breathing moves a few pixels; a stride moves the legs and arms across many.
    EXPECT_LT(Differing(standing, stillStanding), 150);
    EXPECT_GT(Differing(standing, walking), 600);
}

TEST_F(LookScreenshotTest, DressingFailsNamingTheMissingBoneOrFigureAndAddsNoBody) {
    struct Case {
        bool rig;
        std::string figure, message;
    };
    for (const Case& c : {Case{false, "Human", "has no bone 'Armature/Hips'"},
                          Case{true, "NoSuchFigure", "'Meshes/Figures/NoSuchFigure' cannot be loaded"}}) {
        GameObject* root = c.rig ? Rig("Rigged") : Make("Bare");
        lookgen::Outfit outfit = *lookgen::FindOutfit("Pedestrian");
        outfit.figure = c.figure;
        std::string error;
        EXPECT_EQ(lookgen::DressFigure(root, outfit, library, error), nullptr) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(root->transform()->Find("Model"), nullptr) << c.message;
    }
}

// The kinds of people are told apart by what they wear.
TEST(Outfits, EveryTwoKindsOfPeopleDifferInClothesTrousersOrCap) {
    const auto& outfits = lookgen::Outfits();
    for (size_t a = 0; a < outfits.size(); ++a)
        for (size_t b = a + 1; b < outfits.size(); ++b)
            EXPECT_NE(std::tie(outfits[a].clothes, outfits[a].trousers, outfits[a].cap),
                      std::tie(outfits[b].clothes, outfits[b].trousers, outfits[b].cap))
                << outfits[a].name << " and " << outfits[b].name;
}

// A pick-up's emblem and the marker's arrow turn, so they catch the eye; the rest of the look stays still.
TEST_F(LookScreenshotTest, PickUpEmblemsAndTheMarkersArrowTurn) {
    for (const auto& [look, pivot] :
         {std::pair{"Looks/Pickups/Health", "Emblem"}, std::pair{"Looks/Pickups/Ammo", "Emblem"},
          std::pair{"Looks/Markers/Marker", "Arrow"}}) {
        GameObject* made = Instantiate(library.LoadTemplate(look), Vector3::zero, Quaternion::identity);
        ASSERT_NE(made, nullptr) << look;
        Transform* turning = made->transform()->Find(pivot);
        ASSERT_NE(turning, nullptr) << look;
        const Quaternion before = turning->localRotation();
        Step(0.02f, 25);  // half a second
        EXPECT_NEAR(Quaternion::Angle(before, turning->localRotation()), 45.0f, 3.0f) << look;
        EXPECT_EQ(made->transform()->rotation(), Quaternion::identity) << look;
        Object::Destroy(made);
    }
}

}  // namespace
