// The fire truck's list of fires: burning traffic cars and burning wrecks, as of the last rebuild every
// 4 s; a parked car on fire is not its business, and a fire that is gone is skipped until the rebuild.
#include <gtest/gtest.h>

#include "game/ai/monitors/FiresMonitor.h"
#include "game/ai/spawners/DestroyGameObject.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/vehicles/damage/FireManager.h"
#include "tests/game/vehicles/VehicleScene.h"

using namespace engine;

namespace {

class FiresMonitorTest : public vehicletest::VehicleScene {
protected:
    FiresMonitorTest() { monitor = Make("Services")->AddComponent<game::FiresMonitor>(); }

    // A sedan at the point, its health taken to the fraction; traffic when its despawner is on.
    GameObject* Car(const Vector3& at, float healthFraction, bool traffic) {
        GameObject* car = MakeCar("Sedan", at);
        EXPECT_NE(car, nullptr);
        car->GetComponent<game::DestroyGameObject>()->SetEnabled(traffic);
        auto* health = car->GetComponent<game::Health>();
        health->ApplyDamage(health->maxHealth * (1.0f - healthFraction), game::DamageTypes::Shot, nullptr);
        return car;
    }
    static GameObject* Burning(game::FireManager* fire) { return fire ? fire->gameObject() : nullptr; }

    game::FiresMonitor* monitor;
};

TEST_F(FiresMonitorTest, BurningTrafficAndWrecksAreListedAtEachRebuild) {
    GameObject* traffic = Car({0, 0, 20}, 0.5f, true);
    Car({0, 0, 10}, 0.5f, false);  // parked, burning
    Car({0, 0, 5}, 1.0f, true);    // traffic, sound
    Car({40, 0, 0}, 0.0f, false);  // blown up: its wreck burns
    Seconds(3.0f);
    EXPECT_EQ(monitor->FindFireWithinDistance({0, 0, 0}, 100), nullptr) << "no list before the first rebuild";

    Seconds(1.2f);
    GameObject* near = Burning(monitor->FindFireWithinDistance({0, 0, 0}, 21));
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(near, traffic) << "the parked car is left out";
    GameObject* wreck = Burning(monitor->FindFireWithinDistance({40, 0, 0}, 5));
    ASSERT_NE(wreck, nullptr) << "the wreck burns where the car was";
    EXPECT_TRUE(wreck->GetComponent<game::FireManager>()->IsWreck());
    EXPECT_EQ(monitor->FindFireWithinDistance({0, 0, -30}, 45), nullptr) << "nothing within 45 m";

    // Gone between rebuilds: skipped at once; a new fire waits for the next rebuild.
    Object::Destroy(traffic);
    GameObject* later = Car({0, 0, 30}, 0.5f, true);
    Seconds(0.1f);
    EXPECT_EQ(monitor->FindFireWithinDistance({0, 0, 20}, 15), nullptr);
    Seconds(4.0f);
    EXPECT_EQ(Burning(monitor->FindFireWithinDistance({0, 0, 20}, 15)), later);
}

}  // namespace
