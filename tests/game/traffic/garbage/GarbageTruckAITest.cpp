// The AI garbage truck's choice of a dumpster: it reserves exactly one full dumpster within 20 m ahead on its
// way, never one reserved already, and frees its reservation when the player takes the wheel or the truck is
// taken away; it lifts its dumpster from beside the cab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/data/Resources.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/garbage/AIPointController.h"
#include "game/traffic/garbage/ContainerParameters.h"
#include "game/traffic/garbage/GarbageTruckAI.h"
#include "tests/game/traffic/TrafficScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AIPointController;

class GarbageTruckAITest : public traffictest::TrafficScene {
protected:
    GarbageTruckAITest() {
        runtime.settings().AddTag(game::Tags::Dumpster);
        MakeGround();
    }
    // A dumpster whose AI point lies `ahead` metres in front of the truck's place.
    AIPointController* Dumpster(float ahead) {
        GameObject* o = engine::Instantiate(engine::Resources::Load<GameObject>("Props/Dumpster"),
                                            Vector3(4, 0, ahead + 16), engine::Quaternion::Euler(0, 270, 0));
        return o->GetComponentInChildren<AIPointController>();
    }
    GameObject* Truck() {
        GameObject* truck = engine::Instantiate(engine::Resources::Load<GameObject>("Vehicles/GarbageTruck"),
                                                Vector3(0, 0.1f, 0), engine::Quaternion::identity);
        truck->GetComponent<game::VehicleModesHandler>()->SetMode(game::VehicleMode::AI);
        return truck;
    }
    static int Reserved(std::initializer_list<AIPointController*> points) {
        int n = 0;
        for (AIPointController* p : points)
            n += p->IsFull() ? 1 : 0;
        return n;
    }
};

TEST_F(GarbageTruckAITest, ATruckReservesOneFreeDumpsterNearbyAndFreesItWhenThePlayerTakesTheWheel) {
    AIPointController* taken = Dumpster(2);
    AIPointController* near = Dumpster(6);
    AIPointController* other = Dumpster(10);
    AIPointController* far = Dumpster(40);
    // One across the street for the other lane: its point lies ahead too, but faces the other way.
    GameObject* across = engine::Instantiate(engine::Resources::Load<GameObject>("Props/Dumpster"),
                                             Vector3(-4, 0, -10), engine::Quaternion::Euler(0, 90, 0));
    AIPointController* opposite = across->GetComponentInChildren<AIPointController>();
    taken->SetIsFull(true);
    GameObject* truck = Truck();
    Step(0.02f, 2);
    auto* ai = truck->GetComponent<game::GarbageTruckAI>();
    ASSERT_NE(ai->ActualAIPoint(), nullptr);
    EXPECT_NE(ai->ActualAIPoint(), taken);
    EXPECT_NE(ai->ActualAIPoint(), far);
    EXPECT_EQ(Reserved({near, other, far, opposite}), 1);
    EXPECT_NE(ai->ActualAIPoint(), opposite);
    // Within 15 m of the point it heads for the lifting place beside the dumpster.
    EXPECT_EQ(ai->Target(), ai->ActualAIPoint()->finish.get());

    truck->GetComponent<game::VehicleModesHandler>()->SetMode(game::VehicleMode::Player);
    Step(0.02f, 2);
    EXPECT_EQ(Reserved({near, other, far}), 0) << "free for everybody again";
    EXPECT_EQ(ai->Target(), nullptr);
}

TEST_F(GarbageTruckAITest, ATruckTakenAwayLeavesNoDumpsterReserved) {
    AIPointController* point = Dumpster(5);
    GameObject* truck = Truck();
    Step(0.02f, 2);
    ASSERT_TRUE(point->IsFull());
    engine::Object::Destroy(truck);
    Step(0.02f, 2);
    EXPECT_FALSE(point->IsFull());
}

// The truck pulls up with the dumpster beside its cab, within reach of its forks, and once it stands lifts
// it over the cab, empties it and sets it back where it stood.
TEST_F(GarbageTruckAITest, ATruckStopsBesideItsDumpsterAndLiftsItOverTheCab) {
    AIPointController* point = Dumpster(5);
    auto* dumpster = point->GetComponentInParent<game::ContainerParameters>();
    const Vector3 place = dumpster->transform()->position();
    GameObject* truck = Truck();
    float highest = 0.0f;
    float beside = 100.0f;
    for (int i = 0; i < 1000 && dumpster->IsFull(); ++i) {
        Step(0.02f);
        const Vector3 seen = truck->transform()->InverseTransformPoint(dumpster->transform()->position());
        highest = std::max(highest, seen.y);
        if (dumpster->transform()->IsChildOf(truck->transform()))
            beside = std::min(beside, std::abs(seen.z - 3.0f));
    }
    EXPECT_FALSE(dumpster->IsFull()) << "emptied";
    EXPECT_GT(highest, 3.8f) << "over the cab";
    EXPECT_LT(beside, 1.0f) << "lifted level with the fork arm";
    Step(0.02f, 10);
    EXPECT_LT(Vector3::Distance(dumpster->transform()->position(), place), 0.1f)
        << "set down where it stood, not carried along while the truck braked";
    EXPECT_GT(Vector3::Dot(dumpster->transform()->up(), Vector3::up), 0.99f);
}

}  // namespace
