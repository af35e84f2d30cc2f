/*
 * Checks how the vehicle catalogue turns an id into a template. Each test fills a few of its lists
 * with small objects carrying an id and then calls Find, with no frame stepped. Ids match by exact
 * text, capitals included, and the order of the lists decides between equal ids.
 */
#include "game/vehicles/hub/VehiclePrefabsScriptableObject.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using game::VehiclePrefabId;

class VehiclePrefabsTest : public test_support::EngineTest {
protected:
    engine::Ref<VehiclePrefabId> Template(const std::string& tid) {
        auto* id = Make(tid)->AddComponent<VehiclePrefabId>();
        id->tid = tid;
        return id;
    }
    game::VehiclePrefabsScriptableObject catalogue;
};

TEST_F(VehiclePrefabsTest, FindSearchesTheRoadListsInOrder) {
    auto policeCar = Template("sedan");
    auto commonCar = Template("sedan");
    catalogue.policePrefabs = {policeCar};
    catalogue.prefabs = {Template("van"), commonCar};
    catalogue.garbageTruckPrefabs = {Template("garbage")};
    EXPECT_EQ(catalogue.Find("sedan"), commonCar.get());  // the common cars come before the police
    EXPECT_EQ(catalogue.Find("garbage")->tid, "garbage");
    EXPECT_EQ(catalogue.Find("Sedan"), nullptr);
}

TEST_F(VehiclePrefabsTest, OtherListsUnknownAndEmptyIdsGiveNone) {
    catalogue.airplanePrefabs = {Template("plane")};
    catalogue.skateboardPrefabs = {Template("board")};
    // An empty search must not match a template whose id is empty, and the null entry must not
    // upset the look-ups that pass over it.
    catalogue.prefabs = {Template(""), nullptr};
    EXPECT_EQ(catalogue.Find("plane"), nullptr);
    EXPECT_EQ(catalogue.Find("board"), nullptr);
    EXPECT_EQ(catalogue.Find("tank"), nullptr);
    EXPECT_EQ(catalogue.Find(""), nullptr);
}

}  // namespace
