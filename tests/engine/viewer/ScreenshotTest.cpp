#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/viewer/PngFile.h"
#include "engine/viewer/Viewer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempPath.h"

using namespace engine;

namespace {

class ScreenshotTest : public test_support::EngineTest {
protected:
    GameObject* Shape(const std::string& name, PrimitiveType type, const Vector3& position,
                      const Vector3& scale, const Color& color) {
        GameObject* o = Make(name);
        o->AddComponent<MeshFilter>()->SetSharedMesh(CreatePrimitiveMesh(type));
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        o->transform()->SetPosition(position);
        o->transform()->SetLocalScale(scale);
        return o;
    }

    // The pixel at (x, y) from the top-left corner.
    static Color32 At(const std::string& rgba, int width, int x, int y) {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return Color32(static_cast<unsigned char>(rgba[i]), static_cast<unsigned char>(rgba[i + 1]),
                       static_cast<unsigned char>(rgba[i + 2]), 255);
    }
};

TEST_F(ScreenshotTest, SkyGroundAndABuildingDifferInColour) {
    GameObject* camera = Make("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 5, -20});
    camera->transform()->LookAt(Vector3(0, 3, 0));
    GameObject* sun = Make("Sun");
    sun->AddComponent<Light>()->SetType(LightType::Directional);
    sun->transform()->SetEulerAngles({50, 30, 0});
    Shape("Ground", PrimitiveType::Plane, {0, 0, 0}, {20, 1, 20}, Color(0.2f, 0.6f, 0.2f, 1));
    Shape("Building", PrimitiveType::Cube, {0, 4, 0}, {6, 8, 6}, Color(0.8f, 0.2f, 0.2f, 1));
    GameObject* canvas = Make("gui");
    canvas->AddComponent<Canvas>();
    GameObject* bar = Make("Bar", canvas);
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({100, 20});
    bar->AddComponent<Image>()->SetColor(Color(1, 1, 0, 1));
    Step();

    std::string path = test_support::ProcessTempPath("city-screenshot-test", ".png").string();
    std::string error;
    ASSERT_TRUE(WriteScreenshot(runtime, 320, 240, path, error)) << error;
    int width = 0, height = 0;
    std::string rgba;
    ASSERT_TRUE(ReadPng(path, width, height, rgba, error)) << error;
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    std::set<unsigned> colours;
    for (int y = 0; y < height; y += 8)
        for (int x = 0; x < width; x += 8) {
            Color32 c = At(rgba, width, x, y);
            colours.insert((c.r << 16u) | (c.g << 8u) | c.b);
        }
    EXPECT_GT(colours.size(), 5u);  // not blank
    Color32 sky = At(rgba, width, 300, 10);
    Color32 ground = At(rgba, width, 20, 230);
    Color32 building = At(rgba, width, 160, 120);
    Color32 hud = At(rgba, width, 10, 10);
    EXPECT_GT(sky.b, sky.r);            // blue sky
    EXPECT_GT(ground.g, ground.r);      // green ground
    EXPECT_GT(building.r, building.g);  // red building
    EXPECT_GT(hud.r, 200);              // the yellow bar on top
    EXPECT_GT(hud.g, 200);
    if (!std::getenv("CITY_KEEP_SCREENSHOT"))
        std::filesystem::remove(path);
}

}  // namespace
