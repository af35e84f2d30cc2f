// A wheel that touches a deformable part dents it at the touch, straight down, but only while the wheel
// stands on the ground; other objects it touches are left alone. The deformable sedan's wheels carry the
// trigger sphere for it, which meets the layer the dentable parts are on and nothing else.
#include <gtest/gtest.h>

#include "engine/core/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/deform/DeformablePart.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/core/services/Layers.h"
#include "game/vehicles/damage/WheelColliderCollision.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace {

class WheelColliderCollisionTest : public coretest::GameTest {
protected:
    static constexpr float kStep = 0.02f;

    WheelColliderCollisionTest() { Time::SetFixedDeltaTime(kStep); }

    // A kinematic cart with one wheel of radius 0.35 (its middle 0.45 m up) whose sphere meets layer 10
    // only, standing 1 m west of where it will roll to; `grounded` puts a floor under it.
    void MakeCart(bool grounded) {
        if (grounded) {
            GameObject* floor = Make("Floor");
            floor->transform()->SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        }
        cart = Make("Cart");
        cart->SetLayer(10);
        cart->transform()->SetPosition({-1, 0.75f, 0});
        cart->AddComponent<BoxCollider>()->SetSize({0.6f, 0.3f, 0.6f});
        cart->AddComponent<Rigidbody>()->SetIsKinematic(true);
        GameObject* wheel = Make("Wheel", cart);
        wheel->transform()->SetLocalPosition({0, -0.3f, 0});
        auto* collider = wheel->AddComponent<WheelCollider>();
        collider->SetRadius(0.35f);
        collider->SetSuspensionDistance(0.2f);
        auto* sphere = wheel->AddComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetCenter({0, -0.1f, 0});
        sphere->SetRadius(0.35f);
        sphere->SetExcludeLayers(LayerMask(~(1u << 10)));
        touch = wheel->AddComponent<game::WheelColliderCollision>();
    }
    // A 1 m panel standing on its edge just east of the cart's goal, its face 0.25 m from the wheel's
    // middle, dentable or plain.
    GameObject* MakePanel(bool dentable) {
        GameObject* panel = Make("Panel");
        panel->SetLayer(10);
        panel->transform()->SetPosition({0.3f, 0.5f, 0});
        panel->transform()->SetLocalScale({0.1f, 1, 1});
        panel->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(PrimitiveType::SubdividedCube));
        panel->AddComponent<BoxCollider>();
        if (dentable) {
            part = panel->AddComponent<engine::DeformablePart>();
            part->hardness = 0.0f;
            part->OnDeformed.Add([this](engine::DeformablePart*) { ++dents; });
        }
        return panel;
    }
    // Rolls the cart 1 m east, so that its wheel's sphere reaches into the panel.
    void RollIn() {
        Step(kStep, 2);
        cart->GetComponent<Rigidbody>()->MovePosition({0, 0.75f, 0});
        Step(kStep, 3);
    }

    GameObject* cart = nullptr;
    game::WheelColliderCollision* touch = nullptr;
    engine::DeformablePart* part = nullptr;
    int dents = 0;
};

TEST_F(WheelColliderCollisionTest, AGroundedWheelDentsTheDeformablePartItTouchesAtTheTouchPointDownwards) {
    MakeCart(true);
    GameObject* panel = MakePanel(true);
    const std::vector<Vector3> before = panel->GetComponent<MeshFilter>()->sharedMesh()->vertices();
    RollIn();
    EXPECT_TRUE(cart->transform()->Find("Wheel")->GetComponent<WheelCollider>()->isGrounded());
    ASSERT_EQ(dents, 1);
    // The vertex that moved most lies on the panel's face toward the wheel, near the wheel's height, and
    // it moved down.
    const std::vector<Vector3>& after = part->DeformedMesh()->vertices();
    size_t most = 0;
    for (size_t i = 1; i < after.size(); ++i)
        if ((after[i] - before[i]).sqrMagnitude() > (after[most] - before[most]).sqrMagnitude())
            most = i;
    const Vector3 moved = panel->transform()->TransformPoint(before[most]);
    EXPECT_NEAR(moved.x, 0.25f, 0.01f);
    EXPECT_NEAR(moved.y, 0.45f, 0.2f);
    EXPECT_LT(after[most].y, before[most].y);
}

TEST_F(WheelColliderCollisionTest, AWheelInTheAirOrTouchingSomethingPlainDentsNothing) {
    for (bool grounded : {false, true}) {
        SCOPED_TRACE(grounded ? "a plain panel" : "in the air");
        MakeCart(grounded);
        GameObject* panel = MakePanel(grounded ? false : true);
        RollIn();
        EXPECT_EQ(dents, 0);
        EXPECT_EQ(cart->transform()->Find("Wheel")->GetComponent<WheelCollider>()->isGrounded(), grounded);
        for (GameObject* o : {cart, panel})
            Object::DestroyImmediate(o);
        if (GameObject* floor = GameObject::Find("Floor"))
            Object::DestroyImmediate(floor);
    }
}

TEST_F(WheelColliderCollisionTest, TheDeformableSedansWheelsCarryATriggerSphereMeetingOnlyTheDentableLayer) {
    auto* sedan = Resources::Load<GameObject>("Vehicles/SedanDeformable");
    ASSERT_NE(sedan, nullptr);
    const std::vector<WheelCollider*> wheels = sedan->GetComponentsInChildren<WheelCollider>(true);
    ASSERT_EQ(wheels.size(), 4u);
    for (WheelCollider* wheel : wheels) {
        SCOPED_TRACE(wheel->name());
        EXPECT_NE(wheel->GetComponent<game::WheelColliderCollision>(), nullptr);
        auto* sphere = wheel->GetComponent<SphereCollider>();
        ASSERT_NE(sphere, nullptr);
        EXPECT_TRUE(sphere->isTrigger());
        EXPECT_NEAR(sphere->radius(), wheel->radius(), 0.05f);
        // Every layer the project names but the dentable parts' one is excluded.
        for (int layer = 0; layer < 32; ++layer) {
            if (LayerMask::LayerToName(layer).empty())
                continue;
            SCOPED_TRACE(LayerMask::LayerToName(layer));
            EXPECT_EQ((sphere->excludeLayers().value >> layer) & 1u, layer == game::Layers::Impact ? 0u : 1u);
        }
    }
}

}  // namespace
