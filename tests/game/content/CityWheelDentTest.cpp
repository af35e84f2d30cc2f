// Wheels that dent in the generated game scene: the player drives a deformable sedan close past a parked
// one, and his wheels dent the parked car's side where they touch it though the bodies never meet; rolled
// onto its roof beside another parked one, his car's wheels touch it up in the air and dent nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/deform/DeformablePart.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/player/character/PlayerMonitor.h"
#include "tests/game/content/CityJobsScene.h"

using namespace engine;
using namespace game;

namespace {

// Names what a wheel's sphere begins to touch.
class TouchLog : public MonoBehaviour {
public:
    std::vector<std::string>* touched = nullptr;
    void OnTriggerEnter(Collider* other) override { touched->push_back(other->gameObject()->name()); }
};
class CityWheelDentTest : public contenttest::CityJobsScene {
protected:
    void Hold(KeyCode key, bool down) {
        InputSystem::Of(runtime).Queue(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    }
    GameObject* Park(const Vector3& at) {
        return Instantiate(Resources::Load<GameObject>("Vehicles/SedanDeformable"), at, Quaternion::identity);
    }
    // The dentable parts of the car that are out of shape.
    static std::vector<DeformablePart*> Dented(GameObject* car) {
        std::vector<DeformablePart*> dented;
        for (DeformablePart* part : car->GetComponentsInChildren<DeformablePart>())
            if (part->structuralDamage() > 0.0f)
                dented.push_back(part);
        return dented;
    }
    // Where on the car the part was pushed most since `before` (its mesh's vertices then), in the car's
    // space.
    static Vector3 MostPushed(GameObject* car, DeformablePart* part, const std::vector<Vector3>& before) {
        const std::vector<Vector3>& now = part->DeformedMesh()->vertices();
        size_t most = 0;
        for (size_t i = 1; i < now.size(); ++i)
            if ((now[i] - before[i]).sqrMagnitude() > (now[most] - before[most]).sqrMagnitude())
                most = i;
        return car->transform()->InverseTransformPoint(part->transform()->TransformPoint(before[most]));
    }
    static float Speed(GameObject* car) { return car->GetComponent<Rigidbody>()->velocity().magnitude(); }
};

TEST_F(CityWheelDentTest, ASedanDrivenClosePastAnotherDentsItsSideWithItsWheelsButOnItsRoofDentsNothing) {
    GameObject* car = TakeNew("Vehicles/SedanDeformable");
    ASSERT_NE(car, nullptr);
    ASSERT_EQ(player->GetComponent<PlayerMonitor>()->GetVehicle(), car->GetComponent<VehicleComponents>());
    // Up the lane to the next block, clear of the start's street life.
    Place(car, car->transform()->position() + Vector3(0, 0, 60), 0.0f);
    Seconds(0.5f);
    const Vector3 start = car->transform()->position();
    // Parked ahead to the left, facing the same way: its right side 9 cm beside the player's left side.
    constexpr float Beside = 2.01f;
    GameObject* parked = Park(start + Vector3(-Beside, 0, 12));
    Seconds(1);
    ASSERT_TRUE(Dented(parked).empty());
    std::map<DeformablePart*, std::vector<Vector3>> before;
    for (DeformablePart* part : parked->GetComponentsInChildren<DeformablePart>())
        before[part] = part->DeformedMesh()->vertices();

    // Slowly past it; the two bodies never come closer than the gap.
    float closest = 1e9f;
    for (int i = 0; i < 1000 && car->transform()->position().z < parked->transform()->position().z + 7; ++i) {
        Hold(KeyCode::W, Speed(car) < 3.0f);
        Step(0.02f);
        closest = std::min(closest, car->transform()->position().x - parked->transform()->position().x);
    }
    Hold(KeyCode::W, false);
    EXPECT_GT(car->transform()->position().z, parked->transform()->position().z + 7);
    EXPECT_GT(closest, Beside - 0.05f);
    // The dents are on the parked car's right side, which the wheels touched, and push down (a bumper
    // dented that far falls off).
    const std::vector<DeformablePart*> dented = Dented(parked);
    ASSERT_FALSE(dented.empty());
    for (DeformablePart* part : dented) {
        SCOPED_TRACE(part->name());
        const std::vector<Vector3>& was = before[part];
        EXPECT_GT(MostPushed(parked, part, was).x, 0.5f);
        float lowered = 0.0f;
        for (size_t i = 0; i < was.size(); ++i)
            lowered = std::max(lowered, was[i].y - part->DeformedMesh()->vertices()[i].y);
        EXPECT_GT(lowered, 0.0f);
    }

    // Rolled onto its roof beside another parked car: its wheels touch the car's side up in the air.
    GameObject* other = Park(start + Vector3(-Beside, 0, 40));
    Seconds(1);
    std::vector<std::string> touched;
    for (WheelCollider* wheel : car->GetComponentsInChildren<WheelCollider>())
        wheel->gameObject()->AddComponent<TouchLog>()->touched = &touched;
    Place(car, other->transform()->position() + Vector3(Beside, 1.4f, 0), 0.0f);
    car->transform()->SetRotation(Quaternion::Euler(0, 0, 180));
    Seconds(2);
    EXPECT_LT(car->transform()->up().y, -0.9f);
    EXPECT_NE(std::find(touched.begin(), touched.end(), "Body"), touched.end());
    for (WheelCollider* wheel : car->GetComponentsInChildren<WheelCollider>())
        EXPECT_FALSE(wheel->isGrounded());
    EXPECT_TRUE(Dented(other).empty());
}

}  // namespace
