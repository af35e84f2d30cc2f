// Loading a scene of 5,000 objects from its data file (2,000 roots with a child each, and 500 copies of a
// two-object template), against two floors measured in the same run: parsing the file alone, and making
// the same objects and field values in code.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/data/Data.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class Lamp : public MonoBehaviour {
public:
    int level = 0;
    float brightness = 1.0f;
    Vector3 offset;
    std::string label;
    Ref<GameObject> bulb;
    static void Describe(TypeBuilder<Lamp>& t) {
        Field(t, "level", &Lamp::level);
        Field(t, "brightness", &Lamp::brightness);
        Field(t, "offset", &Lamp::offset);
        Field(t, "label", &Lamp::label);
        Field(t, "bulb", &Lamp::bulb);
    }
};

constexpr int kRoots = 2000;
constexpr int kCopies = 500;

struct Content {
    std::filesystem::path root;
    std::string sceneText;
    Content() {
        Debug::SetConsoleEnabled(false);
        TypeOf<Lamp>();
        root = std::filesystem::temp_directory_path() / ("city-bench-data-" + std::to_string(getpid()));
        Json objects = Json::array();
        for (int i = 0; i < kRoots; ++i) {
            std::string name = "Lamp " + std::to_string(i);
            objects.push_back({{"name", name},
                               {"transform", {{"position", {i, 0, i % 7}}, {"rotation", {0, i % 360, 0}}}},
                               {"components",
                                {{{"type", "Lamp"},
                                  {"fields",
                                   {{"level", i},
                                    {"brightness", 0.5},
                                    {"offset", {1, 2, 3}},
                                    {"label", name},
                                    {"bulb", {{"path", name + "/Bulb"}}}}}}}},
                               {"children", {{{"name", "Bulb"}, {"transform", {{"position", {0, 3, 0}}}}}}}});
        }
        for (int i = 0; i < kCopies; ++i)
            objects.push_back({{"template", "Post"},
                               {"transform", {{"position", {i, 0, -5}}}},
                               {"overrides", {{{"component", "Lamp"}, {"fields", {{"level", i}}}}}}});
        sceneText = Json{{"objects", objects}}.dump();
        WriteDataFile(root / "Scenes/Big.json", Json::parse(sceneText));
        WriteDataFile(root / "scenes.json", {{"scenes", {"Big"}}});
        WriteDataFile(root / "Templates/Post.json",
                      Json::parse(R"({"root": {"name": "Post", "components": [{"type": "Lamp",
                          "fields": {"bulb": {"path": "Post/Bulb"}}}], "children": [{"name": "Bulb"}]}})"));
    }
    ~Content() { std::filesystem::remove_all(root); }
};

Content& TheContent() {
    static Content content;
    return content;
}

void BM_ParseSceneFile(benchmark::State& state) {
    const std::string& text = TheContent().sceneText;
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSceneFile)->Unit(benchmark::kMillisecond);

// The same text read as the game reads outside data: depth, number and repeated-key limits.
void BM_ParseSceneFileWithLimits(benchmark::State& state) {
    const std::string& text = TheContent().sceneText;
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseJsonText<Json>(text, error));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSceneFileWithLimits)->Unit(benchmark::kMillisecond);

void BM_BuildInCode(benchmark::State& state) {
    Runtime runtime;
    for (auto _ : state) {
        runtime.BeginConstruction();
        for (int i = 0; i < kRoots + kCopies; ++i) {
            std::string name = i < kRoots ? "Lamp " + std::to_string(i) : "Post";
            GameObject* o = GameObject::Create(name);
            o->transform()->SetLocalPosition(Vector3(static_cast<float>(i), 0.0f, static_cast<float>(i % 7)));
            o->transform()->SetLocalRotation(Quaternion::Euler(0.0f, static_cast<float>(i % 360), 0.0f));
            GameObject* bulb = GameObject::Create("Bulb");
            bulb->transform()->SetParent(o->transform(), false);
            bulb->transform()->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
            auto* lamp = o->AddComponent<Lamp>();
            lamp->level = i;
            lamp->brightness = 0.5f;
            lamp->offset = Vector3(1.0f, 2.0f, 3.0f);
            lamp->label = name;
            lamp->bulb = bulb;
        }
        runtime.EndConstruction();
        runtime.ReplaceActiveScene("Empty", -1);
    }
    state.SetItemsProcessed(state.iterations() * 2 * (kRoots + kCopies));
}
BENCHMARK(BM_BuildInCode)->Unit(benchmark::kMillisecond);

void BM_LoadScene(benchmark::State& state) {
    Content& content = TheContent();
    Runtime runtime;
    ContentLibrary::Of(runtime).SetRoot(content.root);
    for (auto _ : state) {
        SceneManager::LoadScene("Big");
        runtime.Step(0.0f);
    }
    if (SceneManager::GetActiveScene().objectCount() != 2 * (kRoots + kCopies))
        state.SkipWithError("the scene did not load");
    state.SetItemsProcessed(state.iterations() * 2 * (kRoots + kCopies));
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
