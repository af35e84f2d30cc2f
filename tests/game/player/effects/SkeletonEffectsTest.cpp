/*
 * Loads skeleton prefabs by name, lets the clock run and checks when their effects fade and end.
 * StepTo takes a point on the clock, not a length, so the numbers passed to it are close to the
 * skeleton's age. The effects that end are read just before and just after their limit, the one
 * that must not change well past it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/GameTypes.h"
#include "game/player/effects/ElectrifiedSkeletonEffect.h"
#include "game/player/effects/MeshEffect.h"
#include "game/player/effects/RedSkeletonEffect.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace {

// The skeletons of the content, as the pool makes them.
class SkeletonEffectsTest : public coretest::GameTest {
protected:
    // Done before Skeleton loads a prefab, whose components are then asked for by type.
    SkeletonEffectsTest() { game::RegisterTypes(); }
    GameObject* Skeleton(const std::string& name) {
        return Instantiate(Resources::Load<GameObject>("Skeletons/" + name), Vector3::zero,
                           Quaternion::identity);
    }
};

TEST_F(SkeletonEffectsTest, ABurnedSkeletonsFlamesDieDownAndItsGlowEndsAfterTenSeconds) {
    auto* effect = Skeleton("BurnedSkeleton")->GetComponent<game::RedSkeletonEffect>();
    ASSERT_NE(effect, nullptr);
    ParticleSystem* flames = effect->Fire[0].get();
    auto* renderer = effect->EffectMesh->GetComponent<Renderer>();
    ASSERT_EQ(renderer->sharedMaterials().size(), 2u);
    EXPECT_FLOAT_EQ(flames->main().startSize, 2.0f);
    EXPECT_FLOAT_EQ(effect->Fire[1]->main().startSize, 0.15f);
    EXPECT_EQ(effect->meshUpdater->Mesh(), effect->EffectMesh.get());
    StepTo(4.0f);
    // 0.25 per second, with the smoke rising less and the sound fading.
    EXPECT_NEAR(flames->main().startSize, 1.0f, 0.05f);
    EXPECT_GT(flames->main().gravityModifier, -0.2f);
    EXPECT_LT(effect->GetComponent<AudioSource>()->volume(), 0.5f);
    // 2.0 - 0.25 x 9.5 would be below zero; the size stops at 0.5 instead, which it reaches after
    // (2.0 - 0.5) / 0.25 = 6 s.
    StepTo(9.5f);
    EXPECT_FALSE(effect->End());
    EXPECT_NEAR(flames->main().startSize, 0.5f, 0.05f);
    StepTo(10.5f);
    EXPECT_TRUE(effect->End());
    // Two materials at the start, one now: the glow ends by leaving the list.
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_FALSE(effect->meshUpdater->enabled());
}

TEST_F(SkeletonEffectsTest, AGreenSkeletonKeepsItsLook) {
    auto* effect = Skeleton("GreenSkeleton")->GetComponent<game::RedSkeletonEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsAcid);
    // Already ended before a frame has run, so passing ten seconds must not take away its single
    // material.
    EXPECT_TRUE(effect->End());
    StepTo(12.0f);
    EXPECT_EQ(effect->EffectMesh->GetComponent<Renderer>()->sharedMaterials().size(), 1u);
}

TEST_F(SkeletonEffectsTest, AnElectrifiedSkeletonSparksForFiveSeconds) {
    auto* effect = Skeleton("ElectrifiedSkeleton")->GetComponent<game::ElectrifiedSkeletonEffect>();
    ASSERT_NE(effect, nullptr);
    GameObject* sparks = effect->meshUpdater->gameObject();
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_EQ(effect->meshUpdater->Mesh(), effect->effectMesh.get());
    StepTo(4.75f);
    EXPECT_TRUE(sparks->activeSelf());
    StepTo(5.25f);
    EXPECT_FALSE(sparks->activeSelf());
    EXPECT_EQ(effect->meshUpdater->Mesh(), nullptr);
}

}  // namespace
