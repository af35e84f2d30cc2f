// Navigation components from data: a template with a static floor, a surface that bakes it, an agent on it.
#include <gtest/gtest.h>

#include "engine/data/Data.h"
#include "engine/nav/Nav.h"
#include "engine/render/Render.h"
#include "tests/support/ContentTest.h"

using namespace engine;

namespace {

class NavDataTest : public test_support::ContentTest {
protected:
    NavDataTest() {
        RegisterNavTypes();
        RegisterRenderTypes();
    }
};

TEST_F(NavDataTest, ATemplateBakesItsFloorAndPlacesItsAgent) {
    Write("Templates/Yard.json", R"({"root": {"name": "Yard", "children": [
        {"name": "Floor", "static": true, "components": [{"type": "engine::MeshFilter",
            "fields": {"mesh": {"builtin": "Plane"}}}]},
        {"name": "Navigation", "components": [{"type": "engine::NavMeshSurface", "fields": {
            "agentRadius": 0.4, "agentHeight": 1.8, "agentSlope": 30, "agentClimb": 0.5, "voxelSize": 0.2,
            "tileSize": 32, "collectObjects": "All", "layerMask": 1, "defaultArea": 0}}]},
        {"name": "Crate", "components": [
            {"type": "engine::NavMeshObstacle", "fields": {"center": [0, 0.5, 0], "size": [1, 1, 2],
             "carving": true, "carveOnlyStationary": false, "carvingMoveThreshold": 0.2,
             "carvingTimeToStationary": 1}},
            {"type": "engine::NavMeshModifier", "fields": {"overrideArea": true, "area": 3,
             "ignoreFromBuild": true}},
            {"type": "engine::NavMeshModifierVolume", "fields": {"center": [1, 0, 0], "size": [2, 2, 2],
             "area": 2}}]},
        {"name": "Walker", "transform": {"position": [3, 0, 3]}, "components": [
            {"type": "engine::NavMeshAgent", "fields": {"speed": 2.5, "angularSpeed": 90, "acceleration": 4,
             "stoppingDistance": 0.3, "autoBraking": false, "autoRepath": false, "radius": 0.3,
             "height": 1.7, "baseOffset": 0.1, "areaMask": 5}}]}]}})");
    GameObject* source = library.LoadTemplate("Yard");
    ASSERT_NE(source, nullptr) << Errors();
    GameObject* yard = Instantiate(source);
    Step();
    const auto at = [&](const char* path) { return yard->transform()->Find(path)->gameObject(); };

    auto* surface = at("Navigation")->GetComponent<NavMeshSurface>();
    EXPECT_FLOAT_EQ(surface->agentRadius, 0.4f);
    EXPECT_FLOAT_EQ(surface->agentHeight, 1.8f);
    EXPECT_FLOAT_EQ(surface->agentSlope, 30.0f);
    EXPECT_FLOAT_EQ(surface->agentClimb, 0.5f);
    EXPECT_EQ(surface->tileSize, 32);
    EXPECT_EQ(surface->layerMask, 1);
    ASSERT_NE(surface->navMeshData(), nullptr) << Errors();
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 0.5f, NavMesh::AllAreas));

    auto* obstacle = at("Crate")->GetComponent<NavMeshObstacle>();
    EXPECT_EQ(obstacle->center, Vector3(0, 0.5f, 0));
    EXPECT_EQ(obstacle->size, Vector3(1, 1, 2));
    EXPECT_TRUE(obstacle->carving);
    EXPECT_FALSE(obstacle->carveOnlyStationary);
    EXPECT_FLOAT_EQ(obstacle->carvingMoveThreshold, 0.2f);
    EXPECT_FLOAT_EQ(obstacle->carvingTimeToStationary, 1.0f);
    auto* modifier = at("Crate")->GetComponent<NavMeshModifier>();
    EXPECT_TRUE(modifier->overrideArea);
    EXPECT_EQ(modifier->area, 3);
    EXPECT_TRUE(modifier->ignoreFromBuild);
    auto* volume = at("Crate")->GetComponent<NavMeshModifierVolume>();
    EXPECT_EQ(volume->center, Vector3(1, 0, 0));
    EXPECT_EQ(volume->area, 2);

    auto* agent = at("Walker")->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent->speed, 2.5f);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 90.0f);
    EXPECT_FLOAT_EQ(agent->acceleration, 4.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.3f);
    EXPECT_FALSE(agent->autoBraking);
    EXPECT_FALSE(agent->autoRepath);
    EXPECT_FLOAT_EQ(agent->radius, 0.3f);
    EXPECT_FLOAT_EQ(agent->height, 1.7f);
    EXPECT_FLOAT_EQ(agent->baseOffset, 0.1f);
    EXPECT_EQ(agent->areaMask, 5);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavDataTest, AWrongValueFailsTheTemplate) {
    Write("Templates/Bad.json", R"({"root": {"name": "Yard", "components": [{"type": "engine::NavMeshSurface",
        "fields": {"collectObjects": "Everything", "tileSize": 3.5}}]}})");
    EXPECT_EQ(library.LoadTemplate("Bad"), nullptr);
    EXPECT_TRUE(
        Logged("Templates/Bad.json: object 'Yard', component engine::NavMeshSurface, field 'collectObjects': "
               "'Everything' is not a name of engine::CollectObjects"))
        << Errors();
    EXPECT_TRUE(Logged("field 'tileSize': expected a whole number, found a number"));
}

// Values that are each fine but cannot bake together are reported (the content check refuses them), also
// when an override sets them; the rest loads.
TEST_F(NavDataTest, SettingsThatCannotBakeAreReported) {
    Write("Templates/Nav.json", R"({"root": {"name": "Nav", "components": [{"type": "engine::NavMeshSurface",
        "fields": {"tileSize": 0}}]}})");
    Write("Templates/Good.json",
          R"({"root": {"name": "Good", "components": [{"type": "engine::NavMeshSurface"}]}})");
    Write("Templates/Uses.json", R"({"root": {"name": "Uses", "children": [{"template": "Good", "overrides": [
        {"component": "engine::NavMeshSurface", "fields": {"cacheDirectory": "../elsewhere"}}]}]}})");
    LoadReport report;
    EXPECT_NE(library.LoadTemplate("Nav", &report), nullptr);
    EXPECT_NE(library.LoadTemplate("Uses", &report), nullptr);
    ASSERT_EQ(report.errors().size(), 2u) << report.Summary();
    EXPECT_FALSE(report.failed());
    EXPECT_EQ(
        report.errors()[0].ToString(),
        "Templates/Nav.json: object 'Nav', component engine::NavMeshSurface: the navigation mesh cannot be "
        "baked: the tile size must be from 16 to 200 voxels");
    EXPECT_EQ(
        report.errors()[1].ToString(),
        "Templates/Uses.json: object 'Uses/Good', component engine::NavMeshSurface: the navigation mesh "
        "cannot be baked: the cache directory '../elsewhere' is not a folder inside the user's cache "
        "folder (no absolute path, no '..')");
}

}  // namespace
