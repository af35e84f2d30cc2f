#include <gtest/gtest.h>
#include "engine/anim/Anim.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/viewer/Viewer.h"
#include "game/GameTypes.h"
#include "tests/support/EngineTest.h"
#include "tools/lookgen/Outfits.h"
using namespace engine;
namespace {
class Scratch : public test_support::EngineTest {};
TEST_F(Scratch, Shots) {
    game::RegisterTypes();
    auto& library = ContentLibrary::Of(runtime);
    GameObject* camera = Make("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    const char* pos = std::getenv("CAM");
    float cx = 4, cy = 2.5f, cz = 6;
    if (pos)
        sscanf(pos, "%f,%f,%f", &cx, &cy, &cz);
    camera->transform()->SetPosition({cx, cy, cz});
    camera->transform()->LookAt(Vector3(0, 0.8f, 0));
    GameObject* sun = Make("Sun");
    sun->AddComponent<Light>()->SetType(LightType::Directional);
    sun->transform()->SetEulerAngles({50, -30, 0});
    GameObject* ground = Make("Ground");
    ground->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::Plane));
    auto grass = std::make_shared<Material>();
    grass->SetColor({0.3f, 0.5f, 0.3f, 1});
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(grass);
    const char* what = std::getenv("WHAT");
    std::string w = what ? what : "Vehicles/Sedan";
    if (w.rfind("Outfit:", 0) == 0) {
        float x = -1.5f;
        for (const auto& o : lookgen::Outfits()) {
            GameObject* root = Make(o.name);
            root->transform()->SetPosition({x, 0, 0});
            x += 0.75f;
            struct B {
                const char* p;
                Vector3 v;
            } rig[] = {{"Armature", {0, 0, 0}},
                       {"Armature/Hips", {0, 1, 0}},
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
                       {"Armature/Hips/RightUpperLeg/RightLowerLeg/RightFoot", {0, -0.42f, 0}}};
            for (auto& b : rig) {
                std::string p = b.p;
                auto s = p.rfind('/');
                GameObject* par =
                    s == std::string::npos ? root : root->transform()->Find(p.substr(0, s))->gameObject();
                Make(p.substr(s + 1), par)->transform()->SetLocalPosition(b.v);
            }
            std::string error;
            EXPECT_NE(lookgen::DressFigure(root, o, library, error), nullptr) << error;
            auto* a = root->AddComponent<Animator>();
            a->SetRuntimeAnimatorController(
                AnimatorController::LoadResource(library.root(), "Animators/Human"));
            const char* st = std::getenv("STATE");
            if (st)
                a->Play(st);
            if (const char* b = std::getenv("BOOL"))
                a->SetBool(b, true);
            if (const char* b = std::getenv("TRIG"))
                a->SetTrigger(b);
            const char* fw = std::getenv("FWD");
            if (fw)
                a->SetFloat("Forward", std::atof(fw));
        }
    } else {
        GameObject* t = library.LoadTemplate(w);
        ASSERT_NE(t, nullptr);
        Instantiate(t)->transform()->SetPosition({0, 0.75f, 0});
    }
    const char* steps = std::getenv("STEPS");
    Step(0.02f, steps ? std::atoi(steps) : 20);
    std::string error;
    ASSERT_TRUE(WriteScreenshot(runtime, 480, 320, "/tmp/look/scratch.png", error)) << error;
}
}  // namespace
