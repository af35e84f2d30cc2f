// The generated city: the same seed makes the same files, the shipped content is what the generator
// makes now, and the plan holds the streets, blocks and places the game needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/Json.h"
#include "tools/citygen/CityGenerator.h"
#include "tools/citygen/CityPlan.h"
#include "tools/citygen/StreetLampsBuilder.h"

namespace {

using citygen::CityGenerator;
using citygen::CityPlan;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<citygen::GeneratedFile> Generate(std::int32_t seed) {
    engine::Debug::SetConsoleEnabled(false);
    std::vector<citygen::GeneratedFile> files;
    std::string error;
    EXPECT_TRUE(CityGenerator::Generate(seed, engine::ContentRoot(), files, error)) << error;
    return files;
}

TEST(CityGenerator, TheSameSeedMakesTheSameFilesAndTheShippedContentIsCurrent) {
    const auto first = Generate(CityGenerator::DefaultSeed);
    const auto second = Generate(CityGenerator::DefaultSeed);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].path, second[i].path);
        EXPECT_TRUE(first[i].text == second[i].text) << first[i].path << " differs between two runs";
        EXPECT_TRUE(ReadFile(engine::ContentRoot() / first[i].path) == first[i].text)
            << "content/" << first[i].path << " is not what the generator makes now; run "
            << "build/release/tools/citygen/citygen to make it again";
    }
    // The characters and the menu are the same for every seed; the city is not.
    const auto other = Generate(CityGenerator::DefaultSeed + 1);
    ASSERT_EQ(other.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const bool city = first[i].path == std::string("Scenes/") + CityGenerator::SceneName + ".json";
        EXPECT_EQ(other[i].text == first[i].text, !city) << first[i].path;
    }
}

TEST(CityPlan, AGridOfStreetsAroundBlocksWithOneParkAndItsPlaces) {
    const CityPlan plan = citygen::PlanCity(CityGenerator::DefaultSeed);
    ASSERT_EQ(plan.streets.size(), static_cast<size_t>(CityPlan::StreetCount));
    EXPECT_LE(plan.streets.back() - plan.streets.front() + 2 * CityPlan::JunctionHalfSize,
              2 * CityPlan::HalfExtent);
    ASSERT_EQ(plan.blocks.size(), 36u);
    int parks = 0, buildings = 0, climbable = 0;
    for (const auto& block : plan.blocks) {
        parks += block.park;
        EXPECT_EQ(block.park, block.buildings.empty());
        for (const auto& b : block.buildings) {
            ++buildings;
            climbable += b.climbable;
            // Every building stands inside its block's sidewalk ring.
            EXPECT_GE(b.center.x - b.width / 2, block.minX + CityPlan::SidewalkWidth - 1e-3f);
            EXPECT_LE(b.center.x + b.width / 2, block.maxX - CityPlan::SidewalkWidth + 1e-3f);
            EXPECT_GE(b.center.z - b.depth / 2, block.minZ + CityPlan::SidewalkWidth - 1e-3f);
            EXPECT_LE(b.center.z + b.depth / 2, block.maxZ - CityPlan::SidewalkWidth + 1e-3f);
            EXPECT_GT(b.width, 1.0f);
            EXPECT_GT(b.depth, 1.0f);
            EXPECT_GE(b.height, 8.0f);
        }
    }
    EXPECT_EQ(parks, 1);
    EXPECT_GT(buildings, 100);
    EXPECT_GT(climbable, 10);
    EXPECT_LT(climbable, buildings);
    for (const auto* marker : {&plan.playerStart, &plan.hospitalSpawn, &plan.policeSpawn}) {
        EXPECT_LT(std::abs(marker->position.x), CityPlan::HalfExtent);
        EXPECT_LT(std::abs(marker->position.z), CityPlan::HalfExtent);
        EXPECT_FLOAT_EQ(marker->position.y, CityPlan::CurbHeight);
    }
}

// The shipped city's street lamps stand on the sidewalks near the curb, off the junctions' corners, clear of
// the dumpsters and away from the street beside the start; the park keeps its four old lamps.
TEST(CityGenerator, TheStreetLampsStandOnTheSidewalksClearOfTheDumpstersAndTheStartStreet) {
    const engine::Json scene = engine::Json::parse(
        ReadFile(engine::ContentRoot() / "Scenes" / (std::string(CityGenerator::SceneName) + ".json")));
    const auto root = [&](const std::string& name) -> engine::Json {
        for (const engine::Json& o : scene["objects"])
            if (o.value("name", "") == name)
                return o.value("children", engine::Json::array());
        ADD_FAILURE() << "no root " << name;
        return engine::Json::array();
    };
    const auto at = [](const engine::Json& o) {
        const engine::Json& p = o["transform"]["position"];
        return engine::Vector3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
    };
    const CityPlan plan = citygen::PlanCity(CityGenerator::DefaultSeed);
    const engine::Vector3 start = plan.playerStart.position;
    const float startStreet = start.x + CityPlan::SidewalkWidth / 2 + CityPlan::CarriagewayHalfWidth;
    const engine::Json lamps = root("StreetLamps");
    EXPECT_GT(lamps.size(), 200u);
    for (const engine::Json& lamp : lamps) {
        const engine::Vector3 p = at(lamp);
        SCOPED_TRACE(lamp.value("name", ""));
        EXPECT_EQ(lamp.value("template", ""), citygen::StreetLampsBuilder::Lamp);
        bool onSidewalk = false;
        for (const CityPlan::Block& b : plan.blocks) {
            const float inX = std::min(p.x - b.minX, b.maxX - p.x),
                        inZ = std::min(p.z - b.minZ, b.maxZ - p.z);
            // Within the slab, by one curb, at least 8 m from the other two.
            if (inX > 0 && inZ > 0 && std::min(inX, inZ) < 1.0f && std::max(inX, inZ) > 8.0f)
                onSidewalk = true;
        }
        EXPECT_TRUE(onSidewalk) << p.x << ", " << p.z;
        EXPECT_FALSE(std::abs(p.x - startStreet) < 8.0f && std::abs(p.z - start.z) < 130.0f);
        for (const engine::Json& dumpster : root("Dumpsters"))
            EXPECT_GT(engine::Vector3::Distance(at(dumpster), p), 3.0f) << dumpster.value("name", "");
    }
    const engine::Json old = root("OldLamps");
    ASSERT_EQ(old.size(), 4u);
    for (const engine::Json& lamp : old)
        EXPECT_EQ(lamp.value("template", ""), citygen::StreetLampsBuilder::OldLamp);
}

}  // namespace
