/*
 * Checks how a camera anchor moves when its target changes: what it covers at once, what it glides
 * over later frames, and when the glide is dropped. A test calls Build first, then drives the
 * anchor with Set and Step and reads it back through At and RemainDistance. The targets stand at x
 * = 0 and x = 3, so the anchor's x shows how much of a change was jumped.
 */
#include <gtest/gtest.h>

#include "game/ai/spawners/PlayerRespawner.h"
#include "game/player/cameras/CameraAnchor.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two targets 3 m apart and an anchor; the respawner is made first when a test asks for it.
class CameraAnchorTest : public coretest::GameTest {
protected:
    void Build(bool withRespawner = false) {
        if (withRespawner)
            respawner = Make("Respawner")->AddComponent<game::PlayerRespawner>();
        a = Make("A")->transform();
        b = Make("B")->transform();
        b->SetPosition({3, 0, 0});
        anchor = Make("CameraAnchor")->AddComponent<game::CameraAnchor>();
    }
    Vector3 At() const { return anchor->transform()->position(); }

    game::PlayerRespawner* respawner = nullptr;
    Transform* a = nullptr;
    Transform* b = nullptr;
    game::CameraAnchor* anchor = nullptr;
};

TEST_F(CameraAnchorTest, ATargetChangeJumpsAllButOneMetreAndGlidesTheRest) {
    Build();
    anchor->Set(a, Vector3::zero);
    ExpectNear(At(), Vector3::zero);
    anchor->Set(b, Vector3::zero);  // the first change after creation jumps
    ExpectNear(At(), {3, 0, 0});

    // The change is 3 m long: 2 m are jumped and the anchor stops at x = 1 with the last metre to
    // glide. Two steps of 0.25 s then take off 0.4 m, and three more the remaining 0.6 m.
    anchor->Set(a, Vector3::zero);
    ExpectNear(At(), {1, 0, 0});
    ExpectNear(anchor->RemainDistance(), {1, 0, 0});
    Step(0.25f, 2);  // 0.8 m/s
    ExpectNear(At(), {0.6f, 0, 0});
    Step(0.25f, 3);
    ExpectNear(At(), Vector3::zero);

    // A short change glides all the way; the same target and offset again change nothing.
    anchor->Set(a, {0, 0.4f, 0});
    ExpectNear(At(), Vector3::zero);
    Step(0.25f);
    anchor->Set(a, {0, 0.4f, 0});
    ExpectNear(At(), {0, 0.2f, 0});
    Step(0.25f);
    ExpectNear(At(), {0, 0.4f, 0});

    // The anchor stays on a moving target.
    a->SetPosition({0, 0, 5});
    Step(0.02f);
    ExpectNear(At(), {0, 0.4f, 5});
    ExpectNear(anchor->Offset(), {0, 0.4f, 0});
    EXPECT_EQ(anchor->Target(), a);
}

TEST_F(CameraAnchorTest, TeleportLeavesNothingToGlide) {
    Build();
    anchor->Set(a, Vector3::zero);
    anchor->Set(b, Vector3::zero);
    // Leaves the anchor at x = 1 with a metre to go, so the teleport has something to cancel.
    anchor->Set(a, Vector3::zero);
    anchor->TeleportToTarget();
    ExpectNear(At(), Vector3::zero);
    ExpectNear(anchor->RemainDistance(), Vector3::zero);
}

TEST_F(CameraAnchorTest, TheFirstChangeAfterARespawnJumps) {
    Build(true);
    anchor->Set(a, Vector3::zero);
    anchor->Set(b, Vector3::zero);
    anchor->Set(a, Vector3::zero);
    ExpectNear(At(), {1, 0, 0});
    // Raised in mid-glide: the remaining metre is dropped at once, and the position is checked
    // after the next step.
    respawner->AfterRespawn.Raise();
    ExpectNear(anchor->RemainDistance(), Vector3::zero);
    Step(0.02f);
    ExpectNear(At(), Vector3::zero);
    anchor->Set(b, Vector3::zero);
    ExpectNear(At(), {3, 0, 0});
    anchor->Set(a, Vector3::zero);  // only the first
    ExpectNear(At(), {1, 0, 0});

    // The anchor must take its handler off the event when destroyed, or a later respawn would
    // reach a dead object.
    Object::DestroyImmediate(anchor->gameObject());
    EXPECT_FALSE(respawner->AfterRespawn.HasSubscribers());
}

}  // namespace
