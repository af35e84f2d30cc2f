// The headline figure: the simulation cost of a frame of the game, the city run headless for 60 s of game
// time after the boot (splash and menu), beside the floor of a frame of an empty world in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "apps/city/CityApp.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"

namespace {

void BM_CityHeadless60Seconds(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("city-bench-" + std::to_string(getpid()));
    std::FILE* null = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        city::CityOptions options;
        options.menuStart = true;
        // The splash waits 10 s for the ads layer, then the menu starts the game at once.
        options.seconds = 10.06 + 60.0;
        options.secondsGiven = true;
        options.dataDir = data.string();
        city::CityApp app(options);
        if (app.Run(null, null) != 0 || app.summary().scene != city::CityApp::GameScene) {
            state.SkipWithError("the city run did not reach the game scene");
            break;
        }
        state.counters["frame_median_ms"] = app.summary().medianMilliseconds;
        state.counters["frame_p99_ms"] = app.summary().p99Milliseconds;
        state.counters["game_scene_s"] = app.summary().gameSceneSeconds;
    }
    std::fclose(null);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_CityHeadless60Seconds)->Unit(benchmark::kMillisecond)->Iterations(1);

// Loading the game scene once its navigation mesh is in the cache (the first load of a city bakes it):
// reading the scene, its templates and assets, building it and reading the mesh back.
void BM_LoadGameSceneFromCache(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Runtime runtime;
    runtime.MakeCurrent();
    game::RegisterTypes();
    const auto load = [&runtime] {
        engine::SceneManager::LoadScene(city::CityApp::GameScene);
        runtime.Step(0.0f);
    };
    load();  // bakes into the cache when it has no mesh of this city yet
    for (auto _ : state)
        load();
    if (engine::SceneManager::GetActiveScene().name() != city::CityApp::GameScene)
        state.SkipWithError("the game scene did not load");
}
BENCHMARK(BM_LoadGameSceneFromCache)->Unit(benchmark::kMillisecond);

// The floor: one frame of a runtime with nothing in it.
void BM_EmptyWorldFrame(benchmark::State& state) {
    engine::Debug::SetConsoleEnabled(false);
    engine::Runtime runtime;
    runtime.MakeCurrent();
    for (auto _ : state)
        runtime.Step(0.02f);
}
BENCHMARK(BM_EmptyWorldFrame);

}  // namespace

BENCHMARK_MAIN();
