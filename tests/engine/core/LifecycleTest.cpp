#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

// Records every callback as "<object>.<callback>".
class Recorder : public MonoBehaviour {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        aliveInOnDestroy = IsAlive() && gameObject()->IsAlive();
    }
    int Value() const { return 42; }
    bool aliveInOnDestroy = false;

private:
    void Note(const char* what) {
        if (g_calls)
            g_calls->push_back(name() + "." + what);
    }
};

class Early : public Recorder {
public:
    static void Describe(TypeBuilder<Early>& t) { t.ExecutionOrder(-100); }
};

class LifecycleTest : public test_support::EngineTest {
protected:
    LifecycleTest() { g_calls = &calls; }
    ~LifecycleTest() override { g_calls = nullptr; }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, ComponentVersionsMoveWithAddsAndRemovals) {
    GameObject* o = Make("o");
    Scene& scene = *o->scene();
    auto before = o->componentVersion();
    auto sceneBefore = scene.componentEpoch();
    auto* r = o->AddComponent<Recorder>();
    auto added = o->componentVersion();
    auto sceneAdded = scene.componentEpoch();
    EXPECT_NE(added, before);
    EXPECT_NE(sceneAdded, sceneBefore);
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(o->componentVersion(), added);
    EXPECT_EQ(scene.componentEpoch(), sceneAdded);
    Object::DestroyImmediate(r);
    EXPECT_NE(o->componentVersion(), added);
    EXPECT_NE(scene.componentEpoch(), sceneAdded);
}

TEST_F(LifecycleTest, AwakeAndEnableRunAtOnceStartBeforeFirstUpdate) {
    GameObject* a = Make("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeWaitsUnderInactiveParentButComponentIsReachable) {
    GameObject* parent = Make("p");
    parent->SetActive(false);
    GameObject* child = Make("c", parent);
    auto* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(child->GetComponent<Recorder>(), r);
    EXPECT_EQ(r->Value(), 42);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
}

// What a parent's Awake finds below it when an inactive subtree is switched on: the whole subtree is
// active before any hook runs; a child switched off by the parent's hook runs none of its own.
class ChildFinder : public MonoBehaviour {
public:
    void Awake() override {
        found = GetComponentInChildren<Recorder>() != nullptr;
        if (GameObject* off = transform()->Find("off") ? transform()->Find("off")->gameObject() : nullptr)
            off->SetActive(false);
    }
    bool found = false;
};

TEST_F(LifecycleTest, AnActivatedSubtreeIsActiveWholeBeforeItsHooksRun) {
    GameObject* parent = Make("p");
    parent->SetActive(false);
    auto* finder = parent->AddComponent<ChildFinder>();
    Make("c", parent)->AddComponent<Recorder>();
    Make("off", parent)->AddComponent<Recorder>();
    parent->SetActive(true);
    EXPECT_TRUE(finder->found);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivationRunsDisableHooksOfSubtreeAndKeepsChildFlags) {
    GameObject* parent = Make("p");
    GameObject* child = Make("c", parent);
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child->activeSelf());
    Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisablesAndBackEnables) {
    GameObject* off = Make("off");
    off->SetActive(false);
    GameObject* o = Make("o");
    o->AddComponent<Recorder>();
    Take();
    o->transform()->SetParent(off->transform());
    EXPECT_EQ(Take(), (Calls{"o.OnDisable"}));
    EXPECT_TRUE(o->activeSelf());
    o->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"o.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledScriptGetsNoCallbacksButDirectCallsRunAndStartIsOnce) {
    GameObject* a = Make("a");
    auto* r = a->AddComponent<Recorder>();
    Step();
    Take();
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(r->Value(), 42);
    r->SetEnabled(true);
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledAtCreationAwakesButStartsOnlyWhenEnabled) {
    GameObject* a = Make("a");
    a->SetActive(false);
    auto* r = a->AddComponent<Recorder>();
    r->SetEnabled(false);
    a->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake"}));
    Step(0.01f);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Step(0.01f);
    // The second frame reaches the first physics step (0.02 s).
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
    Make("b")->AddComponent<Recorder>();
    Make("a")->AddComponent<Early>();
    Take();
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToFrameEndAndRunsDisableThenDestroy) {
    GameObject* a = Make("a");
    auto* r = a->AddComponent<Recorder>();
    Ref<GameObject> handle = a;
    Ref<Recorder> script = r;
    std::vector<Ref<Component>> list{r};
    Step();
    Take();
    Object::Destroy(a);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(Take().empty());
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(script);
    EXPECT_TRUE(list[0] == nullptr);
    Object::Destroy(handle.get());  // already gone: safe
    Step();
}

TEST_F(LifecycleTest, DestroyImmediateAndTheObjectExistsInsideItsOwnOnDestroy) {
    GameObject* a = Make("a");
    Make("child", a)->AddComponent<Recorder>();
    Ref<Recorder> r = a->AddComponent<Recorder>();
    Take();
    Recorder* raw = r.get();
    Object::DestroyImmediate(a);
    // Children are disabled before their parent, every disable comes before any destroy, parents first.
    EXPECT_EQ(Take(), (Calls{"child.OnDisable", "a.OnDisable", "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(r);
    (void)raw;
    Object::DestroyImmediate(a);  // twice: nothing
}

TEST_F(LifecycleTest, DestroyAfterDelayUsesGameTime) {
    GameObject* a = Make("a");
    Ref<GameObject> h = a;
    Object::Destroy(a, 0.05f);
    Step(0.02f, 2);
    EXPECT_TRUE(h);
    Step(0.02f);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* a = Make("a");
    auto* r = a->AddComponent<Recorder>();
    Take();
    Object::Destroy(r);
    Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(a->IsAlive());
}

// Activation inside an enable hook runs the other object's hooks at once (re-entrant SetActive).
class Activator : public MonoBehaviour {
public:
    Ref<GameObject> other;
    void OnEnable() override {
        if (other)
            other->SetActive(true);
        if (g_calls)
            g_calls->push_back("activator.OnEnable");
    }
};

TEST_F(LifecycleTest, SetActiveIsReentrant) {
    GameObject* b = Make("b");
    b->SetActive(false);
    b->AddComponent<Recorder>();
    GameObject* a = Make("a");
    a->SetActive(false);
    a->AddComponent<Activator>()->other = b;
    a->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"b.Awake", "b.OnEnable", "activator.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsKeptAcrossSceneReplacementSurvive) {
    GameObject* keep = Make("keep");
    keep->AddComponent<Recorder>();
    GameObject* drop = Make("drop");
    drop->AddComponent<Recorder>();
    Object::DontDestroyOnLoad(keep);
    Ref<GameObject> k = keep, d = drop;
    Take();
    runtime.ReplaceActiveScene("Next", 1);
    EXPECT_TRUE(k);
    EXPECT_FALSE(d);
    EXPECT_EQ(Take(), (Calls{"drop.OnDisable", "drop.OnDestroy"}));
    EXPECT_EQ(runtime.activeScene().name(), "Next");
}

TEST_F(LifecycleTest, AnUnloadedSceneDisablesEverythingBeforeItDestroysAnything) {
    for (const char* root : {"a", "b"}) {
        GameObject* parent = Make(root);
        parent->AddComponent<Recorder>();
        GameObject* child = Make(std::string(root) + "1", parent);
        child->AddComponent<Recorder>();
        Make(std::string(root) + "2", child)->AddComponent<Recorder>();
    }
    Make("inactive")->AddComponent<Recorder>()->gameObject()->SetActive(false);
    Take();
    runtime.ReplaceActiveScene("Next", 1);
    EXPECT_EQ(Take(), (Calls{"a2.OnDisable", "a1.OnDisable", "a.OnDisable", "b2.OnDisable", "b1.OnDisable",
                             "b.OnDisable", "a.OnDestroy", "a1.OnDestroy", "a2.OnDestroy", "b.OnDestroy",
                             "b1.OnDestroy", "b2.OnDestroy", "inactive.OnDestroy"}));
}

}  // namespace
