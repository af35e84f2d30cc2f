// What the player looks like in the generated game scene: a skinned figure on the ragdoll's bones, standing
// still while nothing is pressed and swinging its legs and arms when he walks; the quests' people stand as
// posed figures too.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/services/Tags.h"
#include "tests/game/content/CityGameScene.h"

using namespace engine;
using namespace game;

namespace {

class CityLookTest : public contenttest::CityGameScene {
protected:
    // How far (degrees) the bone turns away from where it was, at the most, over the seconds.
    float Swing(Transform* bone, float seconds) {
        const Quaternion first = bone->localRotation();
        float widest = 0.0f;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Step(0.02f);
            widest = std::max(widest, Quaternion::Angle(first, bone->localRotation()));
        }
        return widest;
    }
};

TEST_F(CityLookTest, ThePlayersFigureStandsStillAndSwingsItsLimbsWhenHeWalks) {
    GameObject* player = GameObject::FindWithTag(Tags::Player);
    ASSERT_NE(player, nullptr);
    auto* body = player->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(body->sharedMesh() && body->sharedMesh()->isSkinned());
    ASSERT_EQ(body->bones().size(), 16u);
    for (const auto& bone : body->bones())
        EXPECT_TRUE(bone && bone->IsChildOf(player->transform()));
    Transform* thigh = player->transform()->Find("Armature/Hips/LeftUpperLeg");
    Transform* arm = player->transform()->Find("Armature/Hips/Spine/Chest/RightUpperArm");
    ASSERT_NE(thigh, nullptr);
    ASSERT_NE(arm, nullptr);
    // Standing: arms down at the sides (not the rig's arms-out rest), barely moving.
    Step(0.02f, 50);
    EXPECT_GT(Quaternion::Angle(Quaternion::identity, arm->localRotation()), 60.0f);
    EXPECT_LT(Swing(thigh, 1.0f), 3.0f);

    InputSystem::Of(runtime).Queue(InputEvent::KeyDown(KeyCode::W));
    Step(0.02f, 25);
    EXPECT_GT(Swing(thigh, 1.5f), 25.0f);
    EXPECT_GT(Swing(arm, 1.0f), 10.0f);
    InputSystem::Of(runtime).Queue(InputEvent::KeyUp(KeyCode::W));
}

// The quests' people stand as figures of their own, posed by the human animator (arms down, not the rig's
// arms-out rest).
TEST_F(CityLookTest, TheQuestsPeopleStandAsPosedFigures) {
    Step(0.02f, 50);
    for (const char* name : {"Mara", "Rex", "OldFriend", "Client"}) {
        GameObject* person = GameObject::Find(name);
        ASSERT_NE(person, nullptr) << name;
        auto* body = person->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(body, nullptr) << name;
        for (const auto& bone : body->bones())
            EXPECT_TRUE(bone && bone->IsChildOf(person->transform())) << name;
        Transform* arm = person->transform()->Find("Armature/Hips/Spine/Chest/RightUpperArm");
        ASSERT_NE(arm, nullptr) << name;
        EXPECT_GT(Quaternion::Angle(Quaternion::identity, arm->localRotation()), 60.0f) << name;
    }
}

}  // namespace
