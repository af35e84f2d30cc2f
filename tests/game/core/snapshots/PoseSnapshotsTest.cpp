/*
 * Checks recording and restoring the local poses of a group of objects. The snapper pairs objects
 * with string ids, SnapToIndex stores their current poses in a shared data asset under an index,
 * and ApplySnap puts them back by index or by name. The tests record, move the objects elsewhere
 * and apply, so a pose that comes back can only come from the data. The last test calls the
 * lookups of the data types directly.
 */
#include <gtest/gtest.h>

#include "game/core/snapshots/GroupSnapperScript.h"
#include "game/core/snapshots/SnapScriptableObject.h"
#include "tests/game/core/GameTest.h"

using namespace engine;

namespace coretest {

class PoseSnapshotsTest : public GameTest {
protected:
    PoseSnapshotsTest() {
        door = Make("door");
        lid = Make("lid");
        snapper = Make("snapper")->AddComponent<game::GroupSnapperScript>();
        snapper->snapData = &data;
        snapper->snappedObjects = {Entry("door", door), Entry("lid", lid)};
        // The position in this list is the index a name stands for: "closed" is 0 and "open" is 1.
        data.snapNames = {"closed", "open"};
    }
    static game::SnappedObject Entry(const std::string& tid, GameObject* o) {
        game::SnappedObject entry;
        // Recorded poses are found again through this id, not through the object's name or
        // pointer.
        entry.tid = tid;
        entry.gameObject = o;
        return entry;
    }
    static void Pose(GameObject* o, Vector3 position, float yaw) {
        o->transform()->SetLocalPosition(position);
        o->transform()->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    }
    static void ExpectPose(GameObject* o, Vector3 position, float yaw) {
        EXPECT_NEAR(Vector3::Distance(o->transform()->localPosition(), position), 0.0f, 1e-4f) << o->name();
        // The angle between the rotations is compared instead of their components, since a
        // quaternion and its negation describe the same rotation.
        EXPECT_NEAR(Quaternion::Angle(o->transform()->localRotation(), Quaternion::Euler(0, yaw, 0)), 0.0f,
                    1e-2f)
            << o->name();
    }

    game::SnapScriptableObject data;
    GameObject *door, *lid;
    game::GroupSnapperScript* snapper;
};

TEST_F(PoseSnapshotsTest, RecordedPosesComeBackByIndexAndByName) {
    Pose(door, {0, 0, 0}, 0);
    Pose(lid, {0, 1, 0}, 0);
    snapper->SnapToIndex(0);
    Pose(door, {1, 0, 0}, 90);
    Pose(lid, {0, 2, 0}, 45);
    snapper->SnapToIndex(1);

    // The objects are at the poses of index 1 now, so going back to "closed" proves that both
    // recordings are kept apart.
    snapper->ApplySnap("closed", true);
    ExpectPose(door, {0, 0, 0}, 0);
    ExpectPose(lid, {0, 1, 0}, 0);
    snapper->ApplySnap(1, false);
    ExpectPose(door, {1, 0, 0}, 90);
    ExpectPose(lid, {0, 2, 0}, 45);
    // There is one group per object, not per index; each of the two holds both of its recorded
    // poses.
    ASSERT_EQ(data.groups.size(), 2u);
    EXPECT_EQ(data.groups[0].tid, "door");
}

TEST_F(PoseSnapshotsTest, RecordingAnIndexAgainOverwritesIt) {
    Pose(door, {1, 0, 0}, 0);
    snapper->SnapToIndex(2);
    Pose(door, {2, 0, 0}, 30);
    snapper->SnapToIndex(2);
    // Index 2 was recorded twice and indices 0 and 1 not at all, yet there is a single entry: the
    // index is a key stored with the pose, not a position in the list.
    ASSERT_EQ(data.groups[0].snaps.size(), 1u);
    Pose(door, {5, 5, 5}, 0);
    snapper->ApplySnap(2, false);
    ExpectPose(door, {2, 0, 0}, 30);
}

TEST_F(PoseSnapshotsTest, WhatAGroupLacksStaysWhereItIs) {
    Pose(door, {1, 0, 0}, 0);
    Pose(lid, {0, 1, 0}, 0);
    snapper->SnapToIndex(0);
    // Index 1 only for the door; the lid's object goes missing from the list.
    snapper->snappedObjects[1].gameObject = nullptr;
    // The lid has no object at this moment, so recording index 1 reaches the door alone and the
    // lid's group keeps only index 0.
    Pose(door, {3, 0, 0}, 0);
    snapper->SnapToIndex(1);
    snapper->snappedObjects[1].gameObject = lid;
    ASSERT_EQ(data.groups[1].snaps.size(), 1u);

    // Both objects move away from their recorded poses, so staying and being restored look
    // different.
    Pose(door, {9, 0, 0}, 0);
    Pose(lid, {0, 9, 0}, 0);
    snapper->ApplySnap(1, false);
    ExpectPose(door, {3, 0, 0}, 0);
    // The lid has no pose for index 1 and is left at 9; it does not fall back to its index 0 pose
    // at 1.
    ExpectPose(lid, {0, 9, 0}, 0);

    snapper->snappedObjects.push_back(Entry("new", nullptr));  // no object: skipped, no group made
    snapper->SnapToIndex(0);
    EXPECT_EQ(data.groups.size(), 2u);
}

TEST_F(PoseSnapshotsTest, UnknownNameOrMissingCatalogueIsLoggedAndMovesNothing) {
    snapper->SnapToIndex(0);
    Pose(door, {4, 0, 0}, 0);
    // The name is missing from snapNames, so there is no index to apply and the door stays at 4.
    snapper->ApplySnap("ajar", false);
    EXPECT_TRUE(log.Contains(LogType::Error, "Snap 'ajar' was not found."));
    ExpectPose(door, {4, 0, 0}, 0);

    // The index 0 recorded above exists, but without the asset it cannot be reached: the error
    // names the field, the type and the object.
    snapper->snapData = nullptr;
    snapper->ApplySnap(0, false);
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "Asset 'snapData' of 'game::GroupSnapperScript' on game object "
                             "with name 'snapper' is not set."));
    ExpectPose(door, {4, 0, 0}, 0);
}

TEST_F(PoseSnapshotsTest, GroupLookupsMissWithEmptyResults) {
    game::SnapGroup group;
    // The outputs start with values other than their defaults, so the test can see that a miss
    // resets them: index 3 and at 7 both become 0.
    game::SnapItem item{3, {1, 2, 3}, Quaternion::identity};
    int at = 7;
    EXPECT_FALSE(group.TryGetByIndex(3, item, at));
    EXPECT_EQ(item.index, 0);
    EXPECT_EQ(item.position, Vector3::zero);
    EXPECT_EQ(at, 0);
    game::SnappedObject stranger = Entry("stranger", nullptr);
    // Starts non-null for the same reason: a miss must clear the pointer, not leave the caller's
    // old group in it.
    game::SnapGroup* found = &group;
    EXPECT_FALSE(data.TryGetBySnappedObject(stranger, found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace coretest
