#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/data/TestTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;
using namespace data_test;

namespace {

class FieldRoundTripTest : public test_support::ContentTest {
protected:
    FieldRoundTripTest() {
        RegisterTestTypes();
        runtime.settings().SetLayerName(8, "Vehicles");
        Write("Templates/Crate.json", R"({"root": {"name": "Crate"}})");
        Write("Resources/Settings/Game.json", R"({"type": "data_test::Settings", "fields": {"level": 3}})");
        crate = library.LoadTemplate("Crate");
        settings = dynamic_cast<Settings*>(library.LoadAsset("Settings/Game"));
    }

    // A truck with a cab; the truck's component has every field set away from its default.
    GameObject* BuildTruck() {
        GameObject* truck = Make("Truck");
        GameObject* cab = Make("Cab", truck);
        auto* e = truck->AddComponent<Everything>();
        cab->AddComponent<Everything>();
        auto* second = cab->AddComponent<Everything>();
        second->count = 2;
        e->flag = true;
        e->count = -42;
        e->small = 200;
        e->big = 1LL << 40;
        e->speed = 0.1f;
        e->precise = 0.1234567890123;
        e->label = "say \"hi\" \xC3\xBC";
        e->mode = Mode::Keyboard;
        e->plain = Plain::Five;
        e->v2 = {1.5f, -2.0f};
        e->v3 = {1.0f, 2.0f, 3.0f};
        e->v4 = {1.0f, 2.0f, 3.0f, 4.0f};
        e->rotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
        e->color = Color(0.5f, 0.25f, 1.0f, 0.75f);
        e->curve = AnimationCurve(
            {Keyframe(0.0f, 1.0f), Keyframe(1.0f, 2.0f, 0.5f, std::numeric_limits<float>::infinity())});
        e->curve.preWrapMode = WrapMode::Loop;
        e->curve.postWrapMode = WrapMode::PingPong;
        e->mask = LayerMask((1u << 8) | 1u);
        e->box = Bounds({1, 2, 3}, {4, 5, 6});
        e->numbers = {1, -2, 3};
        e->names = {"a", "b"};
        e->flags = {true, false, true};
        e->table = {{"x", 1.5f}, {"y", -2.0f}};
        e->byMode = {{Mode::Simple, 1}, {Mode::Keyboard, 3}};
        e->byNumber = {{7, "seven"}, {-1, "minus one"}};
        e->reward = {5, "Pistol", cab};
        e->bonus.money = 9;
        e->bonus.item = "Gun";
        e->bonus.factor = 2.5f;
        e->rewards = {{1, "one", truck}, {2, "two", cab}};
        e->other = cab;
        e->otherTransform = cab->transform();
        e->peer = second;
        e->prefab = crate;
        e->settings = settings;
        e->targets = {cab, nullptr, truck};
        return truck;
    }

    GameObject* crate = nullptr;
    Settings* settings = nullptr;
};

TEST_F(FieldRoundTripTest, EveryFieldTypeSurvivesATemplateFile) {
    GameObject* truck = BuildTruck();
    DataWriter writer(&library, "Templates/Truck.json");
    Json document = writer.WriteTemplate(*truck);
    EXPECT_TRUE(writer.report().empty()) << writer.report().Summary();
    ASSERT_TRUE(WriteDataFile(root / "Templates/Truck.json", document));

    // The data reads as documented.
    const Json& fields = document["root"]["components"][0]["fields"];
    EXPECT_EQ(fields["mode"], "Keyboard");
    EXPECT_EQ(fields["plain"], 5);
    EXPECT_EQ(fields["speed"].dump(), "0.1");
    EXPECT_EQ(fields["rotation"].size(), 3u);
    EXPECT_EQ(fields["mask"], Json::parse(R"(["Default", "Vehicles"])"));
    EXPECT_EQ(fields["box"], Json::parse(R"({"center": [1, 2, 3], "size": [4, 5, 6]})"));
    EXPECT_EQ(fields["curve"]["keys"][1][3], "Infinity");
    EXPECT_EQ(fields["other"], Json::parse(R"({"path": "Truck/Cab"})"));
    EXPECT_EQ(fields["prefab"], Json::parse(R"({"template": "Crate"})"));
    EXPECT_EQ(fields["settings"], Json::parse(R"({"asset": "Settings/Game"})"));
    EXPECT_EQ(fields["peer"], Json::parse(R"({"ref": "c1"})"));

    GameObject* loaded = library.LoadTemplate("Truck");
    ASSERT_NE(loaded, nullptr) << Errors();
    EXPECT_EQ(Errors(), "");
    auto* e = loaded->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    GameObject* cab = loaded->transform()->Find("Cab")->gameObject();
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -42);
    EXPECT_EQ(e->small, 200);
    EXPECT_EQ(e->big, 1LL << 40);
    EXPECT_EQ(e->speed, 0.1f);
    EXPECT_EQ(e->precise, 0.1234567890123);
    EXPECT_EQ(e->label, "say \"hi\" \xC3\xBC");
    EXPECT_EQ(e->mode, Mode::Keyboard);
    EXPECT_EQ(e->plain, Plain::Five);
    EXPECT_EQ(e->v2, Vector2(1.5f, -2.0f));
    EXPECT_EQ(e->v3, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(e->v4, Vector4(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(e->rotation, Quaternion::Euler(10.0f, 20.0f, 30.0f));
    EXPECT_EQ(e->color, Color(0.5f, 0.25f, 1.0f, 0.75f));
    ASSERT_EQ(e->curve.length(), 2);
    EXPECT_EQ(e->curve[1].inTangent, 0.5f);
    EXPECT_TRUE(std::isinf(e->curve[1].outTangent));
    EXPECT_EQ(e->curve.preWrapMode, WrapMode::Loop);
    EXPECT_EQ(e->curve.postWrapMode, WrapMode::PingPong);
    EXPECT_EQ(e->mask.value, (1u << 8) | 1u);
    EXPECT_EQ(e->box.center, Vector3(1, 2, 3));
    EXPECT_EQ(e->box.size(), Vector3(4, 5, 6));
    EXPECT_EQ(e->numbers, (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(e->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(e->flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(e->table, (std::map<std::string, float>{{"x", 1.5f}, {"y", -2.0f}}));
    EXPECT_EQ(e->byMode, (std::map<Mode, int>{{Mode::Simple, 1}, {Mode::Keyboard, 3}}));
    EXPECT_EQ(e->byNumber, (std::map<int, std::string>{{7, "seven"}, {-1, "minus one"}}));
    EXPECT_EQ(e->reward.money, 5);
    EXPECT_EQ(e->reward.item, "Pistol");
    EXPECT_EQ(e->reward.target.get(), cab);
    EXPECT_EQ(e->bonus.money, 9);
    EXPECT_EQ(e->bonus.item, "Gun");
    EXPECT_EQ(e->bonus.factor, 2.5f);
    ASSERT_EQ(e->rewards.size(), 2u);
    EXPECT_EQ(e->rewards[0].target.get(), loaded);
    EXPECT_EQ(e->rewards[1].item, "two");
    EXPECT_EQ(e->other.get(), cab);
    EXPECT_EQ(e->otherTransform.get(), cab->transform());
    ASSERT_NE(e->peer.get(), nullptr);
    EXPECT_EQ(e->peer->count, 2);
    EXPECT_EQ(e->peer->gameObject(), cab);
    EXPECT_EQ(e->prefab.get(), crate);
    EXPECT_EQ(e->settings.get(), settings);
    EXPECT_EQ(e->targets, (std::vector<Ref<GameObject>>{cab, nullptr, loaded}));
}

TEST_F(FieldRoundTripTest, CopiesOfATemplatePointTheirReferencesIntoTheCopy) {
    GameObject* truck = BuildTruck();
    DataWriter writer(&library, "Templates/Truck.json");
    ASSERT_TRUE(WriteDataFile(root / "Templates/Truck.json", writer.WriteTemplate(*truck)));
    GameObject* original = library.LoadTemplate("Truck");
    ASSERT_NE(original, nullptr);

    GameObject* copy = Instantiate(original);
    auto* e = copy->GetComponent<Everything>();
    GameObject* cab = copy->transform()->Find("Cab")->gameObject();
    EXPECT_EQ(e->other.get(), cab);
    EXPECT_EQ(e->otherTransform.get(), cab->transform());
    EXPECT_EQ(e->peer->gameObject(), cab);
    EXPECT_EQ(e->reward.target.get(), cab);
    EXPECT_EQ(e->rewards[0].target.get(), copy);
    EXPECT_EQ(e->rewards[1].target.get(), cab);
    EXPECT_EQ(e->targets, (std::vector<Ref<GameObject>>{cab, nullptr, copy}));
    // References outside the template stay.
    EXPECT_EQ(e->prefab.get(), crate);
    EXPECT_EQ(e->settings.get(), settings);
    EXPECT_EQ(e->count, -42);
}

// A tool makes a template in code, names it so that another file can refer to it, and writes a copy of
// another template inside it as an instance of that template.
TEST_F(FieldRoundTripTest, AToolMadeTemplateIsNamedAndWritesItsCopiesAsInstances) {
    GameObject* depot = GameObject::Create("Depot", &runtime.templateScene());
    GameObject* crateCopy = Instantiate(crate, depot->transform());
    crateCopy->SetName("Spare");
    crateCopy->transform()->SetLocalPosition({0, 0, 2});
    crateCopy->SetActive(false);
    auto* e = depot->AddComponent<Everything>();
    e->other = depot;  // its own root: a path inside the file, not the template's name
    e->prefab = crate;
    EXPECT_TRUE(library.AddTemplate("Depot", depot));
    EXPECT_FALSE(library.AddTemplate("Depot", crate));  // a name keeps its object
    EXPECT_EQ(library.LoadTemplate("Depot"), depot);

    // A scene naming the tool's template.
    GameObject* yard = Make("Yard");
    yard->AddComponent<Everything>()->prefab = depot;
    DataWriter sceneWriter(&library, "Scenes/Yard.json");
    EXPECT_EQ(sceneWriter.WriteScene({yard})["objects"][0]["components"][0]["fields"]["prefab"],
              Json({{"template", "Depot"}}));

    DataWriter writer(&library, "Templates/Depot2.json");
    writer.WriteAsInstance(crateCopy, "Crate");
    const Json document = writer.WriteTemplate(*depot);
    EXPECT_TRUE(writer.report().empty()) << writer.report().Summary();
    const Json& spare = document["root"]["children"][0];
    EXPECT_EQ(spare["template"], "Crate");
    EXPECT_EQ(spare["name"], "Spare");
    EXPECT_EQ(spare["active"], false);
    EXPECT_FALSE(spare.contains("components"));
    EXPECT_EQ(document["root"]["components"][0]["fields"]["other"], Json({{"path", "Depot"}}));
    ASSERT_TRUE(WriteDataFile(root / "Templates/Depot2.json", document));

    GameObject* loaded = library.LoadTemplate("Depot2");
    ASSERT_NE(loaded, nullptr) << Errors();
    GameObject* copy = Instantiate(loaded);
    GameObject* spareCopy = copy->transform()->Find("Spare")->gameObject();
    EXPECT_FALSE(spareCopy->activeSelf());
    EXPECT_EQ(spareCopy->transform()->localPosition(), Vector3(0, 0, 2));
    EXPECT_EQ(copy->GetComponent<Everything>()->other.get(), copy);
    EXPECT_EQ(copy->GetComponent<Everything>()->prefab.get(), crate);
}

// A copy whose component was changed after copying carries the change as an override of that component,
// references included.
TEST_F(FieldRoundTripTest, AnInstanceCarriesItsChangedComponentsAsOverrides) {
    Write("Templates/Cart.json", R"({"root": {"name": "Cart", "children": [{"name": "Wheel", "components": [
        {"type": "data_test::Everything", "fields": {"count": 1, "label": "kept"}}]}]}})");
    GameObject* cart = library.LoadTemplate("Cart");
    ASSERT_NE(cart, nullptr) << Errors();
    GameObject* depot = GameObject::Create("Depot", &runtime.templateScene());
    GameObject* copy = Instantiate(cart, depot->transform());
    copy->SetName("Cart");
    auto* wheel = copy->transform()->Find("Wheel")->GetComponent<Everything>();
    wheel->count = 7;
    wheel->other = depot;
    EXPECT_TRUE(library.AddTemplate("Depot3", depot));

    DataWriter writer(&library, "Templates/Depot4.json");
    writer.WriteAsInstance(copy, "Cart", {wheel});
    const Json document = writer.WriteTemplate(*depot);
    EXPECT_TRUE(writer.report().empty()) << writer.report().Summary();
    const Json& overrides = document["root"]["children"][0]["overrides"];
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides[0]["object"], "Wheel");
    EXPECT_EQ(overrides[0]["component"], "data_test::Everything");
    ASSERT_TRUE(WriteDataFile(root / "Templates/Depot4.json", document));

    GameObject* loaded = library.LoadTemplate("Depot4");
    ASSERT_NE(loaded, nullptr) << Errors();
    GameObject* made = Instantiate(loaded);
    engine::Transform* madeWheelObject = made->transform()->Find("Cart/Wheel");
    ASSERT_NE(madeWheelObject, nullptr);
    auto* madeWheel = madeWheelObject->GetComponent<Everything>();
    ASSERT_NE(madeWheel, nullptr);
    EXPECT_EQ(madeWheel->count, 7);
    EXPECT_EQ(madeWheel->label, "kept");
    EXPECT_EQ(madeWheel->other.get(), made);
}

TEST_F(FieldRoundTripTest, AnAssetSurvivesItsFile) {
    Settings made;
    made.kind = Settings::Kind::Large;
    made.level = 7;
    made.expTable = {0, 100, 300};
    made.prefab = crate;
    made.next = settings;
    DataWriter writer(&library, "Resources/Settings/Copy.json");
    Json document = writer.WriteAsset(made);
    EXPECT_EQ(document["type"], "data_test::Settings");
    EXPECT_EQ(document["fields"]["kind"], "Large");
    ASSERT_TRUE(WriteDataFile(root / "Resources/Settings/Copy.json", document));

    auto* loaded = Resources::Load<Settings>("Settings/Copy");
    ASSERT_NE(loaded, nullptr) << Errors();
    EXPECT_EQ(loaded->name(), "Copy");
    EXPECT_EQ(loaded->kind, Settings::Kind::Large);
    EXPECT_EQ(loaded->level, 7);
    EXPECT_EQ(loaded->expTable, (std::vector<int>{0, 100, 300}));
    EXPECT_EQ(loaded->prefab.get(), crate);
    EXPECT_EQ(loaded->next.get(), settings);
}

}  // namespace
