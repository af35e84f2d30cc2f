// The garbage truck's and the dumpsters' animations on the real templates: the fork arm lowers to a
// dumpster beside the cab, lifts it over the cab with its lids falling open and sets it back where it stood;
// the body tips and comes down in as long as it went up; a marked dumpster flashes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/math/Mathf.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageTruckManager.h"
#include "tests/game/traffic/TrafficScene.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::ContainerParameters;

// A pivot's turn about one of its own axes, in degrees from its rest (-180 to 180).
float Turn(const Transform* pivot, int axis) {
    const Vector3 e = pivot->localEulerAngles();
    return engine::Mathf::DeltaAngle(0.0f, axis == 0 ? e.x : (axis == 1 ? e.y : e.z));
}

class GarbageTruckAnimationTest : public traffictest::TrafficScene {
protected:
    GarbageTruckAnimationTest() {
        runtime.settings().AddTag(game::Tags::Dumpster);
        MakeGround();
        truck = engine::Instantiate(engine::Resources::Load<GameObject>("Vehicles/GarbageTruck"),
                                    Vector3(0, 0.1f, 0), engine::Quaternion::identity);
        truck->GetComponent<game::VehicleModesHandler>()->SetMode(game::VehicleMode::Player);
        machine = truck->GetComponent<game::GarbageTruckManager>();
        arm = truck->transform()->Find("Look/Arm");
        forks = truck->transform()->Find("Look/Arm/Forks");
        cargo = truck->transform()->Find("Look/Cargo");
        Seconds(1);
    }
    // A dumpster facing the street, its middle at the truck's (x, z), as the city puts them along the curb.
    ContainerParameters* Dumpster(float x, float z) {
        GameObject* o = engine::Instantiate(engine::Resources::Load<GameObject>("Props/Dumpster"),
                                            truck->transform()->TransformPoint(Vector3(x, 0, z)) -
                                                Vector3(0, truck->transform()->position().y, 0),
                                            engine::Quaternion::Euler(0, 270, 0));
        Step(0.02f, 2);
        return o->GetComponentInChildren<ContainerParameters>();
    }
    Vector3 Local(const Vector3& world) const { return truck->transform()->InverseTransformPoint(world); }
    void Seconds(float s) { Step(0.02f, static_cast<int>(s / 0.02f + 0.5f)); }

    GameObject* truck = nullptr;
    game::GarbageTruckManager* machine = nullptr;
    Transform* arm = nullptr;
    Transform* forks = nullptr;
    Transform* cargo = nullptr;
};

TEST_F(GarbageTruckAnimationTest, TheForksLiftADumpsterBesideTheCabOverItAndSetItBack) {
    ASSERT_TRUE(arm && forks && cargo);
    ContainerParameters* ahead = Dumpster(3.1f, 7.0f);
    ContainerParameters* beside = Dumpster(3.1f, 3.2f);
    const Vector3 place = beside->transform()->position();
    Transform* lid = beside->transform()->Find("Look/LeftLid");
    ASSERT_NE(lid, nullptr);
    // At rest the fork head hangs at the cab's side; lowered it is out at the curb at pocket height with the
    // tines pointing at the dumpster.
    EXPECT_LT(Local(forks->position()).x, 1.5f);
    machine->LiftDown();
    Seconds(1);
    EXPECT_GT(Turn(arm, 2), 10.0f) << "on its way down";
    EXPECT_LT(Turn(arm, 2), 30.0f);
    Seconds(1.1f);
    ASSERT_TRUE(machine->PitchforkIsDown());
    const Vector3 head = Local(forks->position());
    EXPECT_GT(head.x, 2.3f);
    EXPECT_NEAR(head.y, 0.95f, 0.2f);
    EXPECT_GT(Vector3::Dot(forks->up(), truck->transform()->right()), 0.95f) << "tines out";
    // Only the dumpster level with the arm is in reach; the one ahead of the nose is not.
    EXPECT_EQ(machine->SensedContainer(), beside);
    EXPECT_NE(machine->SensedContainer(), ahead);

    machine->Collect();
    Seconds(4);
    // Over the cab, upside down, its lids hanging open.
    const Vector3 over = Local(beside->transform()->position());
    EXPECT_GT(over.y, 3.8f);
    EXPECT_LT(std::abs(over.x), 1.2f);
    EXPECT_NEAR(over.z, Local(place).z, 0.05f) << "level with where it stood";
    EXPECT_LT(Vector3::Dot(beside->transform()->up(), Vector3::up), -0.8f);
    EXPECT_GT(engine::Quaternion::Angle(lid->localRotation(), engine::Quaternion::identity), 90.0f);
    EXPECT_GT((lid->localRotation() * Vector3::forward).y, 0.3f) << "swung up off the top";
    Seconds(7);
    // Down again where it stood, upright and closed, the forks still down.
    EXPECT_EQ(machine->AllCapacity(), 0) << "no job marked it";
    EXPECT_LT(Vector3::Distance(beside->transform()->position(), place), 0.05f);
    EXPECT_GT(Vector3::Dot(beside->transform()->up(), Vector3::up), 0.99f);
    EXPECT_LT(engine::Quaternion::Angle(lid->localRotation(), engine::Quaternion::identity), 1.0f);
    EXPECT_GT(Local(forks->position()).x, 2.3f);

    machine->LiftUp();
    Seconds(2.3f);
    EXPECT_NEAR(Turn(arm, 2), 0.0f, 0.5f);
    EXPECT_NEAR(Turn(forks, 2), 0.0f, 0.5f);
}

TEST_F(GarbageTruckAnimationTest, TheBodyTipsAndComesDownInAsLongAsItWentUp) {
    ASSERT_TRUE(cargo);
    machine->StartDump();
    Seconds(1.5f);
    EXPECT_NEAR(Turn(cargo, 0), -22.5f, 3.0f) << "half way up, nose first";
    Seconds(1.7f);
    EXPECT_NEAR(Turn(cargo, 0), -45.0f, 0.5f);
    machine->EndDump();
    Seconds(3.2f);
    EXPECT_NEAR(Turn(cargo, 0), 0.0f, 0.5f);
    ASSERT_TRUE(machine->CargoIsDown());

    // Raised for a second and lowered: it comes down from a third of the way, in a second.
    machine->StartDump();
    Seconds(1);
    machine->EndDump();
    Step(0.02f);
    EXPECT_NEAR(Turn(cargo, 0), -15.0f, 1.5f) << "no jump to the top";
    Seconds(0.5f);
    EXPECT_NEAR(Turn(cargo, 0), -7.5f, 1.5f);
    Seconds(0.7f);
    EXPECT_NEAR(Turn(cargo, 0), 0.0f, 0.5f);
    EXPECT_TRUE(machine->CargoIsDown());
}

// A marked dumpster's panel comes out through its front face and goes back in, time and again; the marking
// ended, it stays hidden.
TEST_F(GarbageTruckAnimationTest, AMarkedDumpsterFlashes) {
    ContainerParameters* dumpster = Dumpster(3.1f, 30.0f);
    Transform* glow = dumpster->transform()->Find("Look/Glow");
    ASSERT_NE(glow, nullptr);
    auto flashes = [&] {
        int shown = 0, hidden = 0;
        for (int i = 0; i < 100; ++i) {
            Step(0.02f);
            (glow->localPosition().z > 0.05f ? shown : hidden)++;
        }
        return std::pair(shown, hidden);
    };
    EXPECT_EQ(flashes().first, 0);
    dumpster->SetAsMissionDumpster();
    const auto [shown, hidden] = flashes();
    EXPECT_GT(shown, 30);
    EXPECT_GT(hidden, 30);
    dumpster->DeactivateMissionDumpster();
    Step(0.02f, 2);
    EXPECT_EQ(flashes().first, 0);
}

}  // namespace
