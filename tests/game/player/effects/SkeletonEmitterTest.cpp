/*
 * Kills a pedestrian in different ways and checks which skeleton is left in his place. A death by
 * certain damage types, or during a burn, is followed by a skeleton at the same spot, while the
 * human goes back to the civil pool. The constructor sets up the pools and runs a frame before a
 * test deals damage; OutSkeleton and Pooled then read the two ends of the exchange.
 */
#include "game/player/effects/SkeletonEmitter.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/pools/SmartPooler.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/Resetor.h"
#include "game/player/effects/HumanFireManager.h"
#include "game/player/effects/Skeleton.h"
#include "tests/game/player/PlayerScene.h"
#include "tests/support/Characters.h"

using namespace engine;

namespace playertest {

// A pedestrian with the scene's pools: the effect pool for skeletons and fires, and a civil pool that
// takes the dead back.
class SkeletonEmitterTest : public PlayerScene {
protected:
    SkeletonEmitterTest() {
        Make("SmartPooler")->AddComponent<game::SmartPooler>();
        civil = Make("Civil")->AddComponent<game::HumanPooler>();
        Make("EnemyPooler")->AddComponent<game::EnemyPooler>()->civilPooler = civil;
        // Off the origin and turned by 40 degrees, so a skeleton left at a default place would not
        // match.
        human = Instantiate(test_support::Characters::Pedestrian(), {2, 0, 3}, Quaternion::Euler(0, 40, 0));
        health = human->GetComponent<game::Health>();
        fire = human->GetComponent<game::HumanFireManager>();
        Step(0.25f);
    }

    // The skeleton out in the world, if any.
    game::Skeleton* OutSkeleton() const {
        for (game::Skeleton* s : FindObjectsOfType<game::Skeleton>())
            if (s->gameObject()->activeInHierarchy())
                return s;
        return nullptr;
    }
    bool Pooled() const { return human->transform()->parent() == civil->ParentForUnused(); }

    game::HumanPooler* civil = nullptr;
    GameObject* human = nullptr;
    game::Health* health = nullptr;
    game::HumanFireManager* fire = nullptr;
};

TEST_F(SkeletonEmitterTest, ADeathByLaserFireAcidOrElectricityLeavesItsSkeletonASecondLater) {
    struct Case {
        int type;
        const char* skeleton;
    };
    for (const Case& c :
         {Case{game::DamageTypes::Laser, "Skeleton"}, Case{game::DamageTypes::Burn, "BurnedSkeleton"},
          Case{game::DamageTypes::Acid, "GreenSkeleton"},
          Case{game::DamageTypes::Electricity, "ElectrifiedSkeleton"}}) {
        SCOPED_TRACE(c.skeleton);
        health->ApplyDamage(health->maxHealth, c.type, nullptr);
        // 0.75 s is too early for the exchange; the fourth frame makes it 1 s, and by its end the
        // skeleton is out and the human is pooled.
        Step(0.25f, 3);
        EXPECT_EQ(OutSkeleton(), nullptr);
        EXPECT_FALSE(Pooled());
        Step(0.25f);
        const Vector3 hips =
            human->GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::Hips)->position();
        game::Skeleton* skeleton = OutSkeleton();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->name(), std::string(c.skeleton) + "(Clone)");
        EXPECT_LT(Vector3::Distance(skeleton->transform()->position(), Vector3(2, 0, 3)), 0.01f);
        // Root positions alone could also match for a skeleton in another pose, so the hips must
        // agree as well.
        Transform* skeletonHips = skeleton->GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::Hips);
        EXPECT_LT(Vector3::Distance(skeletonHips->position(), hips), 1e-3f);
        EXPECT_TRUE(Pooled());
        // The next victim: the same human back from the pool, alive again; the skeleton goes back too.
        Object::DestroyImmediate(skeleton->gameObject());
        // Undoes the pooling by hand, so that Pooled is false again and the next death starts from
        // the same place.
        human->transform()->SetParent(nullptr);
        human->transform()->SetPosition({2, 0, 3});
        human->GetComponent<game::Resetor>()->ResetStates();
        Step(0.25f);
    }
}

TEST_F(SkeletonEmitterTest, OneShotDeadWhileBurningBecomesABurnedSkeletonWithTheFire) {
    // A shot is not among the damage types of the test above; here the skeleton's kind comes from
    // the fire, which has to be burning before the kill.
    fire->StartFire(nullptr, false);
    Step(0.25f);
    health->ApplyDamage(health->maxHealth, game::DamageTypes::Shot, nullptr);
    Step(0.25f, 6);
    game::Skeleton* skeleton = OutSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->name(), "BurnedSkeleton(Clone)");
    EXPECT_NE(skeleton->fireParent->Find("SkeletonFire(Clone)"), nullptr);
    EXPECT_TRUE(Pooled());
}

TEST_F(SkeletonEmitterTest, AcidTicksDissolveThePersonIntoAGreenSkeleton) {
    health->maxHealth = 60;
    // Called after maxHealth is lowered, so the current health follows the new maximum. At 25 a
    // tick, as fire deals, 60 health would be gone at the third tick, about 4 s in, and a skeleton
    // one second later fits in the 6 s below.
    health->ResetHealth(1);
    fire->StartFire(nullptr, true);
    Step(0.25f, 24);
    game::Skeleton* skeleton = OutSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->name(), "GreenSkeleton(Clone)");
    EXPECT_NE(skeleton->fireParent->Find("GreenSkeletonFire(Clone)"), nullptr);
}

TEST_F(SkeletonEmitterTest, APunchedToDeathPersonLeavesNoSkeleton) {
    health->ApplyDamage(health->maxHealth, game::DamageTypes::Punch, nullptr);
    // Three seconds, three times the usual wait, so a late skeleton would be seen.
    Step(0.25f, 12);
    EXPECT_EQ(OutSkeleton(), nullptr);
    EXPECT_FALSE(Pooled());
}

}  // namespace playertest
