#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/enemies/MechAIController.h"
#include "game/ai/enemies/MechAIStates.h"
#include "game/player/weapons/WeaponController.h"
#include "game/vehicles/mech/MechCabinRotator.h"
#include "game/vehicles/mech/MechController.h"
#include "game/vehicles/mech/MechJetpack.h"
#include "tests/game/ai/enemies/CountingGun.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace aitest {

// A mech at the origin facing +z: legs, a cabin and a gun mount with one counting gun (when `armed`).
class MechAITest : public coretest::GameTest {
protected:
    game::MechAIController* MakeMech(bool armed, float range, bool jetpack = false) {
        GameObject* mech = Make("Mech");
        mech->SetActive(false);
        mech->AddComponent<Rigidbody>()->SetIsKinematic(true);
        mech->AddComponent<NavMeshAgent>();
        mech->AddComponent<game::MechController>();
        Make("Cabin", mech)->AddComponent<game::MechCabinRotator>();
        if (armed) {
            GameObject* mount = Make("Gun", mech);
            mount->transform()->SetLocalPosition({0, 3, 0});
            gun = Make("Laser", mount)->AddComponent<CountingGun>();
            gun->range = range;
            mount->AddComponent<game::WeaponController>();
        }
        if (jetpack)
            mech->AddComponent<game::MechJetpack>();
        auto* controller = mech->AddComponent<game::MechAIController>();
        mech->SetActive(true);
        controller->Initialize();
        return controller;
    }

    CountingGun* gun = nullptr;
};

// Guns without a range limit reach the player at any distance; a mech armed only with them still gets a
// range to attack within (it would get 0 and never attack), while an unarmed mech keeps range 0.
TEST_F(MechAITest, AMechWithUnlimitedGunsAttacksAndOneWithoutGunsNever) {
    game::MechAIController* unlimited = MakeMech(true, 0.0f);
    EXPECT_TRUE(unlimited->UnlimitedRange());
    EXPECT_GT(unlimited->GetWeaponRange(), 0.0f);
    GameObject* target = Make("Target");
    target->transform()->SetPosition({0, 0, 80});
    unlimited->Attack(target);
    EXPECT_EQ(gun->shots, 1) << "no limit: fires at 80 m";

    game::MechAIController* limited = MakeMech(true, 40.0f);
    EXPECT_FLOAT_EQ(limited->GetWeaponRange(), 40.0f);
    limited->Attack(target);
    EXPECT_EQ(gun->shots, 0) << "beyond 40 m";

    EXPECT_FLOAT_EQ(MakeMech(false, 0.0f)->GetWeaponRange(), 0.0f);
}

TEST_F(MechAITest, AJetpackMechFirstFallsWithItsAgentOffAndAWalkingOneStartsIdle) {
    game::MechAIController* flying = MakeMech(true, 40.0f, true);
    Step(0.02f);
    EXPECT_NE(dynamic_cast<game::MechAIStateDeploy*>(flying->StateMachine()->Current()), nullptr);
    EXPECT_FALSE(flying->NavMeshAgent()->enabled());
    EXPECT_FALSE(flying->GetComponent<Rigidbody>()->isKinematic()) << "it falls under physics";
    game::MechAIController* walking = MakeMech(true, 40.0f);
    Step(0.02f);
    EXPECT_NE(dynamic_cast<game::MechAIStateIdle*>(walking->StateMachine()->Current()), nullptr);
    EXPECT_TRUE(walking->NavMeshAgent()->enabled());
}

}  // namespace aitest
