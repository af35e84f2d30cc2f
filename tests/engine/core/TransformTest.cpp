#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TransformTest : public test_support::EngineTest {};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, ChildWorldPoseFollowsParentTranslationRotationAndScale) {
    Transform* p = Make("p")->transform();
    Transform* c = Make("c", p->gameObject())->transform();
    p->SetPosition({10, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({0, 0, 1});
    ExpectNear(c->position(), {12, 0, 0});  // local forward of a parent turned 90 degrees is +x
    ExpectNear(c->forward(), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(p->InverseTransformPoint(c->position()), {0, 0, 1});
    ExpectNear(p->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    Transform* p = Make("p")->transform();
    p->SetPosition({5, 0, 0});
    Transform* a = Make("a")->transform();
    a->SetPosition({1, 2, 3});
    a->SetParent(p, true);
    ExpectNear(a->position(), {1, 2, 3});
    ExpectNear(a->localPosition(), {-4, 2, 3});
    Transform* b = Make("b")->transform();
    b->SetPosition({1, 2, 3});
    b->SetParent(p, false);
    ExpectNear(b->position(), {6, 2, 3});
    EXPECT_EQ(p->childCount(), 2);
    EXPECT_EQ(p->GetChild(1), b);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), b);
    EXPECT_EQ(b->root(), p);
    EXPECT_TRUE(b->IsChildOf(p));
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    Transform* t = Make("t")->transform();
    t->SetEulerAngles({0, -90, 0});
    ExpectNear(t->eulerAngles(), {0, 270, 0});
    t->SetLocalEulerAngles({-10, 0, 0});
    ExpectNear(t->localEulerAngles(), {350, 0, 0});
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    Transform* t = Make("t")->transform();
    t->LookAt(Vector3(10, 0, 0));
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->eulerAngles(), {0, 90, 0});
    t->Translate({0, 0, 2});  // self space: along the new forward
    ExpectNear(t->position(), {2, 0, 0});
    t->Rotate({0, 90, 0});
    ExpectNear(t->forward(), {0, 0, -1});
    t->RotateAround(Vector3::zero, Vector3::up, 90);
    ExpectNear(t->position(), {0, 0, -2});
}

TEST_F(TransformTest, FindChildByNameAndPath) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* b = Make("b", a);
    EXPECT_EQ(root->transform()->Find("a"), a->transform());
    EXPECT_EQ(root->transform()->Find("a/b"), b->transform());
    EXPECT_EQ(root->transform()->Find("b"), nullptr);
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
    EXPECT_EQ(GameObject::Find("b"), b);
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(TransformTest, PoseVersionChangesWithTheParent) {
    Transform* p = Make("p")->transform();
    Transform* c = Make("c", p->gameObject())->transform();
    auto before = c->poseVersion();
    p->SetPosition({1, 0, 0});
    EXPECT_NE(c->poseVersion(), before);
}

TEST_F(TransformTest, AWatcherHearsOnceOfMovesThroughParentsAndLayerChangesUntilItHasSeenThem) {
    struct Watcher : TransformWatcher {
        std::vector<Transform*> heard;
        void TransformChanged(Transform& t) override { heard.push_back(&t); }
    } watcher;
    Transform* p = Make("p")->transform();
    Transform* c = Make("c", p->gameObject())->transform();
    c->SetWatcher(&watcher);
    p->SetPosition({1, 0, 0});
    p->SetPosition({2, 0, 0});
    c->SetLocalScale({2, 2, 2});
    EXPECT_EQ(watcher.heard, (std::vector<Transform*>{c}));
    c->MarkSeen();
    c->gameObject()->SetLayer(4);
    c->gameObject()->SetLayer(4);
    EXPECT_EQ(watcher.heard.size(), 2u);
    c->MarkSeen();
    p->gameObject()->SetLayer(5);  // the parent's layer is not the child's
    Transform* other = Make("other")->transform();
    c->SetParent(other);
    EXPECT_EQ(watcher.heard, (std::vector<Transform*>{c, c, c}));
    c->SetWatcher(nullptr);
    c->SetPosition({5, 0, 0});
    EXPECT_EQ(watcher.heard.size(), 3u);
}

}  // namespace
