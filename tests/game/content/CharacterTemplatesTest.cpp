// The character templates as content: each loads, weighs what a person weighs (its ragdoll sharing the
// mass), and carries the modules and powers the game asks of it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/ContentLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/Health.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/modules/WingsAudio.h"
#include "game/player/modules/WingsController.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/powers/LaserEyesController.h"
#include "game/player/powers/MagicController.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/powers/laser.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponLauncher.h"
#include "game/vehicles/drivers/AbstractVehicleDriver.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class CharacterTemplatesTest : public test_support::EngineTest {
protected:
    // Runs once before the suite's first test: the templates carry game components, whose types
    // have to be registered before a template is loaded.
    static void SetUpTestSuite() { game::RegisterTypes(); }
    // A failed load is recorded with the template's name but does not end the test, because a
    // fatal assertion cannot be used in a function that returns a value; the caller gets null and
    // has to stop before using it.
    GameObject* Load(const char* name) {
        GameObject* t = ContentLibrary::Of(runtime).LoadTemplate(name);
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Looks at the object itself, not its children; parts that may sit lower in the hierarchy are
    // searched for with GetComponentsInChildren instead.
    template <typename T>
    static bool Has(GameObject* o) {
        return o->GetComponent<T>() != nullptr;
    }
};

TEST_F(CharacterTemplatesTest, EachWeighsAPersonAndItsRagdollSharesTheMass) {
    const struct {
        const char* name;
        float mass;
        const char* tag;
    } cases[] = {{"Characters/Hero", 80, "Player"},
                 {"Characters/Heroine", 65, "Player"},
                 {"Characters/Pedestrian", 75, "Enemy"}};
    for (const auto& c : cases) {
        GameObject* t = Load(c.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->tag(), c.tag);
        auto* body = t->GetComponent<Rigidbody>();
        EXPECT_FLOAT_EQ(body->mass(), c.mass) << c.name;
        float limbs = 0.0f;
        // The search starts at the armature, below the root, so the root's own body is left out;
        // counting it too would give the Hero about 160 instead of 80. Inactive limbs are
        // included.
        for (Rigidbody* limb : t->transform()->Find("Armature")->GetComponentsInChildren<Rigidbody>(true))
            limbs += limb->mass();
        // Within 5 percent of the expected mass: 76 to 84 for the Hero, 61.75 to 68.25 for the
        // Heroine.
        EXPECT_NEAR(limbs, c.mass, c.mass * 0.05f) << c.name;
        // The body slides: the motor sets its speed.
        const auto& material = t->GetComponent<Collider>()->sharedMaterial();
        ASSERT_NE(material, nullptr);
        EXPECT_FLOAT_EQ(material->dynamicFriction(), 0.0f);
        EXPECT_TRUE(Has<game::Health>(t));
        EXPECT_TRUE(Has<game::ShotController>(t));
        // A lower bound, since this loop also covers the Pedestrian; the players' exact count is
        // checked in the next test.
        EXPECT_GE(t->GetComponents<game::AbstractVehicleDriver>().size(), 5u);
    }
}

TEST_F(CharacterTemplatesTest, ThePlayersCarryTheirModulesPowersAndGuns) {
    for (const char* name : {"Characters/Hero", "Characters/Heroine"}) {
        GameObject* t = Load(name);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(Has<game::PlayerController>(t)) << name;
        EXPECT_TRUE(Has<game::EnergyScript>(t)) << name;
        EXPECT_TRUE(Has<game::GlideController>(t)) << name;
        EXPECT_TRUE(Has<game::ClimbController>(t)) << name;
        EXPECT_TRUE(Has<game::RopeController>(t)) << name;
        EXPECT_TRUE(Has<game::MagicController>(t)) << name;
        // Asking for the base class collects every derived driver, so one added to or dropped from
        // a player changes the count and fails here.
        EXPECT_EQ(t->GetComponents<game::AbstractVehicleDriver>().size(), 9u) << name;
        auto* shield = t->GetComponent<game::MagicShield>();
        ASSERT_NE(shield, nullptr) << name;
        // One expectation covers all three references, so a failure names the character but not
        // which prefab is unset.
        EXPECT_TRUE(shield->attackAbilityPrefab && shield->defenseAbilityPrefab &&
                    shield->shockWaveAbilityPrefab)
            << name;
        EXPECT_EQ(t->GetComponentsInChildren<game::WeaponLauncher>(true).size(), 8u) << name;
    }
    // The Hero's eyes fire a beam that burns what stays in it.
    GameObject* hero = Load("Characters/Hero");
    auto* eyes = hero->GetComponent<game::LaserEyesController>();
    ASSERT_NE(eyes, nullptr);
    // Fatal, because the next line reaches through the reference.
    ASSERT_TRUE(eyes->laser);
    EXPECT_TRUE(eyes->laser->GetComponent<game::laser>() != nullptr);
    EXPECT_FALSE(Has<game::FlyController>(hero));
    // The Heroine flies on wings.
    GameObject* heroine = Load("Characters/Heroine");
    auto* fly = heroine->GetComponent<game::FlyController>();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->flyStyle, game::FlyController::FlyStyle::Wings);
    EXPECT_TRUE(Has<game::WingsController>(heroine));
    // Exactly one, with inactive children included, so both a missing and a doubled one fail.
    EXPECT_EQ(heroine->GetComponentsInChildren<game::WingsAudio>(true).size(), 1u);
}

}  // namespace
