/*
 * Checks small helper components one at a time, each on an object of its own in the fixture's
 * runtime. Most tests set fields, let frames pass and read the result. Where a component reads its
 * fields on waking, the objects are built between BeginConstruction and EndConstruction, which
 * holds the waking back until everything is set. Objects expected to be destroyed are watched
 * through a Ref, since a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/health/KillScript.h"
#include "game/core/input/PlayerControlDeactivator.h"
#include "game/core/panels/CameraSounds.h"
#include "game/core/settings/AudioClipsScriptableObject.h"
#include "game/core/world/Maquette.h"
#include "game/player/motor/PlayerController.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

using UtilityTest = GameTest;

TEST_F(UtilityTest, EnergySpendsAndRecovers) {
    auto* energy = Make("player")->AddComponent<game::EnergyScript>();
    EXPECT_TRUE(energy->Full());
    energy->ConsumeEnergy(0.7f);
    EXPECT_FALSE(energy->Full());
    // Only 0.3 is left, so spending 5 stops at zero instead of going negative.
    energy->ConsumeEnergy(5.0f);
    EXPECT_EQ(energy->CurrentEnergy(), 0.0f);
    energy->Recover(0.5f);
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergy(), 0.5f);
    // CurrentEnergy is the amount and GetCurrentEnergy its share of the maximum. Raising the
    // maximum from 1 to 2 keeps the share at 0.5, so the amount grows from 0.5 to 1.0.
    energy->SetMaxEnergySmoothly(2.0f);
    EXPECT_FLOAT_EQ(energy->CurrentEnergy(), 1.0f);
    EXPECT_FLOAT_EQ(energy->GetCurrentEnergy(), 0.5f);
    energy->Recover(10.0f);
    EXPECT_TRUE(energy->Full());
}

TEST_F(UtilityTest, EnergyRefillsEachFrameUpToTheMaximum) {
    auto* energy = Make("player")->AddComponent<game::EnergyScript>();
    energy->ConsumeEnergy(0.5f);
    // Four quarter seconds refill 0.08, which takes 0.5 to 0.58.
    Step(0.25f, 4);  // 0.08 per second
    EXPECT_NEAR(energy->CurrentEnergy(), 0.58f, 1e-5f);
    // A fast run costs 0.13 for an argument of 1, leaving 0.45.
    energy->ConsumeFastRunEnergy(1.0f);
    EXPECT_NEAR(energy->CurrentEnergy(), 0.45f, 1e-5f);
    // Ten seconds would add 0.8 where only 0.55 is missing, so the refill has to stop at the
    // maximum.
    Step(0.25f, 40);
    EXPECT_TRUE(energy->Full());
}

TEST_F(UtilityTest, MaquetteReplacesItselfWithItsTemplate) {
    // Lives in the template scene, apart from the objects of the running scene.
    GameObject* tpl = GameObject::Create("Tree", &runtime.templateScene());
    GameObject* parent = Make("Park");
    runtime.BeginConstruction();
    GameObject* placeholder = Make("TreePlaceholder", parent);
    const Ref<GameObject> placeholderRef = placeholder;
    placeholder->transform()->SetLocalPosition({1, 2, 3});
    placeholder->transform()->SetLocalScale({2, 2, 2});
    placeholder->AddComponent<game::Maquette>()->replacementPrefab = tpl;
    runtime.EndConstruction();
    Step();
    EXPECT_FALSE(static_cast<bool>(placeholderRef));
    // One child means that the copy came in and the placeholder went. The copy takes over the
    // placeholder's parent, local position and scale.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    Transform* copy = parent->transform()->GetChild(0);
    EXPECT_EQ(copy->name(), "Tree(Clone)");
    EXPECT_EQ(copy->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->localScale(), Vector3(2, 2, 2));
}

TEST_F(UtilityTest, MaquetteWithoutTemplateWarnsAndStays) {
    GameObject* placeholder = Make("placeholder");
    const Ref<GameObject> placeholderRef = placeholder;
    placeholder->AddComponent<game::Maquette>();
    Step();
    EXPECT_TRUE(static_cast<bool>(placeholderRef));
    EXPECT_EQ(log.Count(LogType::Warning, "Replacement prefab is unassigned"), 1);
}

TEST_F(UtilityTest, KillScriptDestroysItsObjectLater) {
    runtime.BeginConstruction();
    GameObject* o = Make("smoke");
    const Ref<GameObject> oRef = o;
    // deadTime has to be set before the object wakes. With 1 second the object is still there at
    // 0.75 s and gone by 1.25 s.
    o->AddComponent<game::KillScript>()->deadTime = 1.0f;
    runtime.EndConstruction();
    StepTo(0.75f);
    EXPECT_TRUE(static_cast<bool>(oRef));
    StepTo(1.25f);
    EXPECT_FALSE(static_cast<bool>(oRef));
}

TEST_F(UtilityTest, ControlDeactivatorTakesThePlayersInputAway) {
    auto* controller = Make("player")->AddComponent<game::PlayerController>();
    // No step follows: adding the component is enough to switch the player's control off.
    Make("shop scene")->AddComponent<game::PlayerControlDeactivator>();
    EXPECT_FALSE(controller->controlled);
}

TEST_F(UtilityTest, CameraSoundsPlayOnTheSoundsChild) {
    auto clip = std::make_shared<AudioClip>("alarm", 1.0f);
    auto* bare = Make("camera")->AddComponent<game::CameraSounds>();
    EXPECT_EQ(bare->AudioSource(), nullptr);
    bare->PlayOneShot(clip);  // no "Sounds" child: nothing happens

    // The child is in place before the camera's component wakes and looks for it by the name
    // "Sounds".
    runtime.BeginConstruction();
    GameObject* camera = Make("camera");
    auto* source = Make("Sounds", camera)->AddComponent<AudioSource>();
    auto* sounds = camera->AddComponent<game::CameraSounds>();
    runtime.EndConstruction();
    EXPECT_EQ(sounds->AudioSource(), source);
    sounds->PlayOneShot(clip);
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioClipsTest, RandomClipOrNothing) {
    game::AudioClipsScriptableObject catalogue;
    EXPECT_EQ(catalogue.GetRandomClip(), nullptr);
    catalogue.clips = {std::make_shared<AudioClip>("a", 1.0f), std::make_shared<AudioClip>("b", 1.0f)};
    // Twenty draws show that the result is one of the two clips, not that both turn up.
    for (int i = 0; i < 20; ++i) {
        auto clip = catalogue.GetRandomClip();
        EXPECT_TRUE(clip == catalogue.clips[0] || clip == catalogue.clips[1]);
    }
}

}  // namespace coretest
