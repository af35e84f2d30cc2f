// Meshes as asset files: vertices, sub-meshes, bone weights and bind poses read from data, and a broken
// bind pose or box named in the error.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/ContentTest.h"

using namespace engine;

namespace {

class MeshFileTest : public test_support::ContentTest {
protected:
    MeshFileTest() { RegisterRenderTypes(); }
};

TEST_F(MeshFileTest, ASkinnedMeshReadsItsWeightsAndBindPoses) {
    Write("Resources/Meshes/Stick.json", R"({"type": "engine::Mesh", "fields": {
        "vertices": [[0, 0, 0], [0, 1, 0], [1, 1, 0], [1, 0, 0]],
        "submeshes": [[0, 1, 2], [0, 2, 3]],
        "bounds": {"center": [0.5, 0.5, 0], "size": [1, 1, 0]},
        "boneWeights": [{"boneIndex0": 0, "weight0": 1}, {"boneIndex0": 1, "weight0": 0.5, "boneIndex1": 0,
                         "weight1": 0.5}, {"boneIndex0": 1, "weight0": 1}, {"boneIndex0": 0, "weight0": 1}],
        "bindposes": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1],
                      [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1]]}})");
    auto mesh = std::dynamic_pointer_cast<Mesh>(library.LoadSharedAsset("Meshes/Stick"));
    ASSERT_NE(mesh, nullptr) << Errors();
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(mesh->isSkinned());
    EXPECT_EQ(mesh->boneWeights()[1].boneIndex1, 0);
    EXPECT_FLOAT_EQ(mesh->boneWeights()[1].weight1, 0.5f);
    ASSERT_EQ(mesh->bindposes().size(), 2u);
    EXPECT_EQ(mesh->bindposes()[1].GetPosition(), Vector3(0, -1, 0));
    EXPECT_EQ(mesh->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 0));
}

TEST_F(MeshFileTest, ABrokenBindPoseOrBoxIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("bindposes": [[1, 0, 0]])", "field 'bindposes[0]': expected a list of 16 numbers"},
        {R"("bounds": {"center": [0, 0, 0]})", "field 'bounds': expected a box"},
        {R"("bounds": {"center": [0, 0], "size": [1, 1, 1]})", "field 'bounds.center': expected a list of 3"},
    };
    int n = 0;
    for (const auto& [fields, message] : cases) {
        log.Clear();
        const std::string name = "Meshes/Bad" + std::to_string(++n);
        Write("Resources/" + name + ".json",
              std::string(R"({"type": "engine::Mesh", "fields": {)") + fields + "}}");
        library.LoadSharedAsset(name);
        EXPECT_TRUE(Logged(message)) << fields << "\n" << Errors();
    }
}

}  // namespace
