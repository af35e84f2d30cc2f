#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct IService {
    virtual ~IService() = default;
    virtual int Id() const = 0;
};
class Base : public MonoBehaviour {};
class Derived : public Base, public IService {
public:
    int Id() const override { return 7; }
};

class FindTest : public test_support::EngineTest {};

TEST_F(FindTest, FirstActiveObjectOfATypeIncludingDerivedAndInterfaces) {
    GameObject* off = Make("off");
    off->AddComponent<Derived>();
    off->SetActive(false);
    GameObject* on = Make("on");
    auto* d = on->AddComponent<Derived>();
    EXPECT_EQ(FindObjectOfType<Base>(), d);
    EXPECT_EQ(FindObjectOfType<IService>()->Id(), 7);
    EXPECT_EQ(FindObjectsOfType<Base>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 2u);
    Object::DestroyImmediate(on);
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);
}

TEST_F(FindTest, InterfaceHandlesReadEmptyAfterDestroy) {
    GameObject* o = Make("o");
    Ref<IService> service = o->AddComponent<Derived>();
    EXPECT_TRUE(service);
    Object::DestroyImmediate(o);
    EXPECT_FALSE(service);
}

TEST_F(FindTest, TagsFindActiveObjectsAndUndefinedTagsThrow) {
    runtime.settings().AddTag("Enemy");
    GameObject* a = Make("a");
    a->SetTag("Enemy");
    GameObject* b = Make("b");
    b->SetTag("Enemy");
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_THROW(GameObject::FindWithTag("Nope"), TagNotDefined);
    EXPECT_THROW(a->SetTag("Nope"), TagNotDefined);
    EXPECT_TRUE(a->CompareTag("Enemy"));
}

TEST_F(FindTest, FindsByTagFollowTagChangesCopiesDestructionAndSceneMoves) {
    runtime.settings().AddTag("Enemy");
    GameObject* first = Make("first");
    GameObject* second = Make("second");
    second->SetTag("Enemy");
    first->SetTag("Enemy");  // tagged later, made earlier: still found first, as a scan of the scene finds it
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), first);
    first->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), second);
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), first);
    GameObject* copy = Instantiate(second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{second, copy}));
    Object::DestroyImmediate(second);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), copy);
    Object::DontDestroyOnLoad(copy);
    runtime.ReplaceActiveScene("Next", 1);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), copy);
    Object::DestroyImmediate(copy);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

// Interfaces at non-zero offsets inside their objects.
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
class Both : public ISecond, public Derived {};
class Plain : public MonoBehaviour {};

TEST_F(FindTest, LookupsByTypeKeepFindingDerivedTypesAndInterfacesOnceLearnt) {
    GameObject* o = Make("o");
    auto* plain = o->AddComponent<Plain>();
    auto* both = o->AddComponent<Both>();
    auto* derived = Make("p")->AddComponent<Derived>();
    for (int round = 0; round < 2; ++round) {  // the second round reads what the first learnt
        EXPECT_EQ(o->GetComponent<Base>(), static_cast<Base*>(both));
        EXPECT_EQ(o->GetComponent<IService>(), static_cast<IService*>(both));
        EXPECT_EQ(o->GetComponent<ISecond>(), static_cast<ISecond*>(both));
        EXPECT_EQ(o->GetComponent<ISecond>()->second, 2);
        EXPECT_EQ(o->GetComponent<IService>()->Id(), 7);
        EXPECT_EQ(o->GetComponent<MonoBehaviour>(), static_cast<MonoBehaviour*>(plain));
        EXPECT_EQ(o->GetComponents<MonoBehaviour>().size(), 2u);
        EXPECT_EQ(o->GetComponent<Derived>(), static_cast<Derived*>(both));
        EXPECT_EQ(derived->GetComponent<ISecond>(), nullptr);
        EXPECT_EQ(derived->GetComponent<IService>(), static_cast<IService*>(derived));
        EXPECT_EQ(derived->GetComponent<Plain>(), nullptr);
    }
}

TEST_F(FindTest, LayersByNameAndMasksKeepAll32Bits) {
    runtime.settings().SetLayerName(31, "Top");
    runtime.settings().SetLayerName(8, "Player");
    EXPECT_EQ(LayerMask::NameToLayer("Top"), 31);
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::GetMask({"Top", "Player", "Missing"}).value, (1u << 31) | (1u << 8));
}

TEST_F(FindTest, TypesHaveFullNames) {
    EXPECT_EQ(TypeOf<Derived>().fullName, "(anonymous namespace)::Derived");
    EXPECT_EQ(TypeOf<MonoBehaviour>().fullName, "engine::MonoBehaviour");
    EXPECT_EQ(TypeRegistry::Instance().FindByName("engine::MonoBehaviour"), &TypeOf<MonoBehaviour>());
}

}  // namespace
