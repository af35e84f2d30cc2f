#include <gtest/gtest.h>

#include "tests/engine/data/TestTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;
using namespace data_test;

namespace {

class TemplateTest : public test_support::ContentTest {
protected:
    TemplateTest() {
        RegisterTestTypes();
        Write("Templates/Parts/Wheel.json", R"({"root": {"name": "Wheel",
            "components": [{"type": "data_test::Part", "fields": {"size": 1}}]}})");
        // A car holds two wheels; its own part links the front wheel, the front wheel's size is overridden.
        Write("Templates/Car.json", R"({"root": {"name": "Car", "transform": {"scale": [2, 2, 2]},
            "components": [{"type": "data_test::Part", "fields": {"link": {"path": "Car/Front"}}}],
            "children": [
                {"template": "Parts/Wheel", "name": "Front", "transform": {"position": [0, 0, 1]},
                 "overrides": [{"component": "data_test::Part", "fields": {"size": 2}}]},
                {"template": "Parts/Wheel", "name": "Back", "transform": {"position": [0, 0, -1]}}]}})");
    }

    static int SizeAt(GameObject* root, const std::string& path) {
        return root->transform()->Find(path)->gameObject()->GetComponent<Part>()->size;
    }
};

TEST_F(TemplateTest, NestedInstancesCopyTheirTemplatesWithOverrides) {
    GameObject* car = library.LoadTemplate("Car");
    ASSERT_NE(car, nullptr) << Errors();
    EXPECT_EQ(car->name(), "Car");
    EXPECT_EQ(car->scene(), &runtime.templateScene());
    EXPECT_FALSE(car->activeInHierarchy());
    EXPECT_EQ(SizeAt(car, "Front"), 2);
    EXPECT_EQ(SizeAt(car, "Back"), 1);
    EXPECT_EQ(car->transform()->Find("Front")->localPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(library.LoadTemplate("Parts/Wheel")->GetComponent<Part>()->size, 1);
    EXPECT_EQ(car->GetComponent<Part>()->link.get(), car->transform()->Find("Front")->gameObject());
    EXPECT_EQ(library.LoadTemplate("Car"), car);  // loaded once
}

TEST_F(TemplateTest, AVariantOverridesAnInstanceAtItsRoot) {
    Write("Templates/SportsCar.json", R"({"root": {"template": "Car", "name": "SportsCar",
        "overrides": [{"object": "Back", "component": "data_test::Part", "fields": {"size": 5}}],
        "children": [{"name": "Spoiler"}]}})");
    GameObject* sports = library.LoadTemplate("SportsCar");
    ASSERT_NE(sports, nullptr) << Errors();
    EXPECT_EQ(sports->transform()->parent(), nullptr);
    EXPECT_EQ(sports->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(SizeAt(sports, "Front"), 2);
    EXPECT_EQ(SizeAt(sports, "Back"), 5);
    EXPECT_NE(sports->transform()->Find("Spoiler"), nullptr);
    // The copied link points at the variant's own wheel.
    EXPECT_EQ(sports->GetComponent<Part>()->link.get(), sports->transform()->Find("Front")->gameObject());
    EXPECT_EQ(SizeAt(library.LoadTemplate("Car"), "Back"), 1);
}

TEST_F(TemplateTest, AVariantAddsComponentsToAnObjectOfItsInstanceThatFieldsCanReferTo) {
    Write("Templates/Rally.json", R"({"root": {"template": "Car", "name": "Rally",
        "overrides": [
            {"object": "Back", "components": [{"type": "data_test::Everything",
                                               "fields": {"count": 7, "other": {"path": "Rally/Front"}}}]},
            {"object": "Back", "component": "data_test::Part", "fields": {"size": 3}}],
        "components": [{"type": "data_test::Everything",
                        "fields": {"peer": {"path": "Rally/Back", "component": "data_test::Everything"}}}]}})");
    Write("Templates/Race.json", R"({"root": {"name": "Race", "children": [{"template": "Rally"}]}})");
    GameObject* rally = library.LoadTemplate("Rally");
    ASSERT_NE(rally, nullptr) << Errors();
    GameObject* back = rally->transform()->Find("Back")->gameObject();
    auto* added = back->GetComponent<Everything>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->count, 7);
    EXPECT_EQ(added->other.get(), rally->transform()->Find("Front")->gameObject());
    EXPECT_EQ(SizeAt(rally, "Back"), 3);
    EXPECT_EQ(rally->GetComponent<Everything>()->peer.get(), added);
    // The template itself is untouched; an instance of the variant carries the addition.
    EXPECT_EQ(library.LoadTemplate("Car")->transform()->Find("Back")->GetComponent<Everything>(), nullptr);
    GameObject* race = library.LoadTemplate("Race");
    ASSERT_NE(race, nullptr) << Errors();
    EXPECT_NE(race->transform()->Find("Rally/Back")->GetComponent<Everything>(), nullptr);
}

TEST_F(TemplateTest, InstancesOfCopiesAreIndependent) {
    GameObject* car = library.LoadTemplate("Car");
    GameObject* a = Instantiate(car);
    GameObject* b = Instantiate(car);
    a->transform()->Find("Front")->gameObject()->GetComponent<Part>()->size = 9;
    EXPECT_EQ(SizeAt(b, "Front"), 2);
    EXPECT_EQ(SizeAt(car, "Front"), 2);
    EXPECT_EQ(a->GetComponent<Part>()->link.get(), a->transform()->Find("Front")->gameObject());
    EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(TemplateTest, ATemplateMayReferToItselfButNotContainItself) {
    Write("Templates/Spawner.json", R"({"root": {"name": "Spawner",
        "components": [{"type": "data_test::Part", "fields": {"link": {"template": "Spawner"}}}]}})");
    GameObject* spawner = library.LoadTemplate("Spawner");
    ASSERT_NE(spawner, nullptr) << Errors();
    EXPECT_EQ(spawner->GetComponent<Part>()->link.get(), spawner);

    Write("Templates/Loop.json", R"({"root": {"name": "Loop", "children": [{"template": "Loop"}]}})");
    EXPECT_EQ(library.LoadTemplate("Loop"), nullptr);
    EXPECT_TRUE(Logged(
        "Templates/Loop.json: object 'Loop/Loop', field 'template': the template 'Loop' contains itself"))
        << Errors();
}

TEST_F(TemplateTest, BadOverridesAreReported) {
    Write("Templates/Bad.json", R"({"root": {"name": "Bad", "children": [
        {"template": "Car", "overrides": [{"object": "Middle", "component": "data_test::Part", "fields": {}}]},
        {"template": "Car", "name": "Other", "overrides": [{"component": "data_test::Everything", "fields": {}}]},
        {"template": "Car", "name": "Third", "overrides": [{"object": "Front", "component": "data_test::Part",
                                                           "fields": {"size": "huge"}}]},
        {"template": "Car", "name": "Fourth", "overrides": [
            {"object": "Middle", "components": [{"type": "data_test::Part"}]},
            {"object": "Back", "components": [{"type": "data_test::Nothing"}]}]}]}})");
    EXPECT_EQ(library.LoadTemplate("Bad"), nullptr);
    EXPECT_TRUE(
        Logged("Templates/Bad.json: object 'Bad/Car', field 'overrides': the override names no object "
               "'Middle' in the instance"))
        << Errors();
    EXPECT_TRUE(
        Logged("Templates/Bad.json: object 'Bad/Other', field 'overrides': the instance's object 'Other' has "
               "no data_test::Everything"))
        << Errors();
    EXPECT_TRUE(
        Logged("Templates/Bad.json: object 'Bad/Third/Front', component data_test::Part, field 'size': "
               "expected a whole number, found a string"))
        << Errors();
    EXPECT_TRUE(
        Logged("Templates/Bad.json: object 'Bad/Fourth', field 'overrides': the override names no object "
               "'Middle' in the instance"))
        << Errors();
    EXPECT_TRUE(Logged("unknown component type 'data_test::Nothing'")) << Errors();
}

TEST_F(TemplateTest, AMissingTemplateFailsItsUsers) {
    Write("Templates/Garage.json", R"({"root": {"name": "Garage", "children": [{"template": "Nowhere"}]}})");
    EXPECT_EQ(library.LoadTemplate("Garage"), nullptr);
    EXPECT_TRUE(Logged("Templates/Nowhere.json: no such file"));
    EXPECT_TRUE(
        Logged("Templates/Garage.json: object 'Garage/Nowhere', field 'template': the template 'Nowhere' is "
               "missing or broken"))
        << Errors();
    EXPECT_EQ(library.LoadTemplate("../Secrets"), nullptr);
    EXPECT_TRUE(Logged("'../Secrets' is not a valid name")) << Errors();
}

}  // namespace
