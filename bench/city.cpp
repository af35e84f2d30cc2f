// The headline figure: the simulation cost of a frame of the game, the city run headless for 60 s of game
// time after the boot (splash and menu), beside the floor of a frame of an empty world in the same run.
//
// The crowded city: the game scene with N AI cars driving its lanes and N pedestrians walking the
// navigation mesh (N = 0, 50, 100, 250, 500), frames of 1/60 s after a settling time, with the median and
// 99th percentile frame cost per N and the cost per agent above the empty city. With no traffic spawner
// yet, the cars are sedans from the content placed on the lanes, driven in the AI's target mode toward a
// point that moves on along their lane; the pedestrians are the game's NPC humans with a navigation agent
// and a walker on their AI object (as the NPC code makes them), sent on random walks again whenever they
// stop.
//
// Then the living city at each graphics quality's limits of people and traffic (median and p99 of a frame
// over a minute), and the cost of people as their number grows to ten times the highest limit, all of them
// walking.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "apps/city/CityApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/GameTypes.h"
#include "game/ai/npc/FreeWalkAIModule.h"
#include "game/ai/npc/NavmeshWalker.h"
#include "game/ai/npc/RandomPositionFinder.h"
#include "game/ai/pools/EnemyPooler.h"
#include "game/ai/pools/HumanPooler.h"
#include "game/ai/spawners/HumanSpawner.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/Resetor.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/traffic/car/AIVehicleModesHandler.h"
#include "game/traffic/car/VehicleModesHandler.h"
#include "game/traffic/driving/TargettingVehicleController.h"
#include "game/traffic/roads/Road.h"
#include "game/traffic/roads/RoadSegment.h"
#include "game/traffic/roads/RoadsContainer.h"
#include "game/traffic/roads/TrafficRoute.h"

// Under callgrind (--collect-atstart=no) only the measured frames are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define CITY_BENCH_COUNT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define CITY_BENCH_COUNT_TOGGLE()
#endif

#ifndef CITY_BENCH_CONTENT
#define CITY_BENCH_CONTENT "content"
#endif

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

// ---- The crowded city -------------------------------------------------------------------------------------

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSettleSeconds = 2.0f;
constexpr float kMeasureSeconds = 5.0f;
// Cars stand this far apart along a lane when placed.
constexpr float kCarSpacing = 24.0f;

// Drives its car along a lane: the AI's target stays about 20 m ahead and moves on as the car nears it,
// onto a connected lane at the lane's end.
class LaneFollower : public engine::MonoBehaviour {
public:
    engine::Ref<game::TrafficRoute> lane;
    engine::Ref<game::TargettingVehicleController> targetting;
    float along = 0.0f;

    void Update() override {
        if (!lane || !targetting)
            return;
        game::RoadSegment* segment = nullptr;
        engine::Vector3 target = lane->GetPosition(along, segment);
        if ((target - transform()->position()).sqrMagnitude() > 12.0f * 12.0f && targetting->HasTarget())
            return;
        along += 20.0f;
        const float length = lane->road ? lane->road->Length : 0.0f;
        if (along > length) {
            const int next = lane->GetNextRouteCount();
            game::TrafficRoute* route =
                next > 0 ? lane->GetNextRoute(engine::Random::Range(0, next)) : nullptr;
            if (route)
                lane = route;
            along = 5.0f;
        }
        target = lane->GetPosition(along, segment);
        targetting->SetTarget(target, game::TargetMode::Default);
    }
};

// Sends its walker on a new random walk whenever it stands.
class Stroller : public engine::MonoBehaviour {
public:
    engine::Ref<game::NavmeshWalker> walker;
    void Update() override {
        if (walker && walker->State() == game::NavmeshWalkerState::Stay)
            walker->GoRandom(this, game::NavmeshWalkerSpeed::Walk);
    }
};

struct CrowdedCity {
    engine::Runtime runtime;
    engine::PreferenceStore store;
    std::vector<game::TrafficRoute*> lanes;
    engine::Vector3 playerPosition;
    int cars = 0;
    int pedestrians = 0;

    CrowdedCity() {
        engine::Debug::SetConsoleEnabled(false);
        runtime.MakeCurrent();
        engine::SetDefaultContentRoot(CITY_BENCH_CONTENT);
        game::RegisterTypes();
        engine::PlayerPrefs::SetStore(&store);
        game::ServiceLocator::Reset();
        engine::Random::InitState(7);
        engine::SceneManager::LoadScene(city::CityApp::GameScene);
        runtime.Step(kFrame);
        if (engine::GameObject* player = engine::GameObject::FindWithTag(game::Tags::Player))
            playerPosition = player->transform()->position();
        if (!engine::FindObjectOfType<game::RandomPositionFinder>())
            engine::GameObject::Create("RandomPositionFinder")->AddComponent<game::RandomPositionFinder>();
        if (auto* roads = engine::FindObjectOfType<game::RoadsContainer>())
            for (const auto& road : roads->roads)
                if (road)
                    for (const auto& lane : road->routes)
                        if (lane)
                            lanes.push_back(lane.get());
    }
    ~CrowdedCity() {
        game::ServiceLocator::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Cars on the lanes in turn, evenly spaced (kCarSpacing apart where the lanes have room), facing along
    // their lane.
    void AddCars(int count) {
        engine::GameObject* sedan = engine::Resources::Load<engine::GameObject>("Vehicles/Sedan");
        if (!sedan || lanes.empty() || count <= 0)
            return;
        float total = 0.0f;
        for (game::TrafficRoute* lane : lanes)
            total += lane->road ? lane->road->Length : 0.0f;
        const float spacing = std::min(kCarSpacing, total / static_cast<float>(count) * 0.4f);
        std::vector<std::pair<game::TrafficRoute*, float>> slots;
        for (int row = 0; static_cast<int>(slots.size()) < count; ++row) {
            const size_t before = slots.size();
            const float along = 8.0f + spacing * static_cast<float>(row);
            for (game::TrafficRoute* lane : lanes)
                if (lane->road && along + 8.0f <= lane->road->Length &&
                    static_cast<int>(slots.size()) < count)
                    slots.emplace_back(lane, along);
            if (slots.size() == before)
                break;
        }
        for (const auto& [lane, along] : slots) {
            game::RoadSegment* segment = nullptr;
            const engine::Vector3 at = lane->GetPosition(along, segment);
            const engine::Vector3 ahead = lane->GetPosition(along + 2.0f, segment);
            const engine::Quaternion facing = engine::Quaternion::LookRotation(ahead - at);
            engine::GameObject* car = engine::Instantiate(sedan, at + engine::Vector3(0, 0.6f, 0), facing);
            auto* modes = car->GetComponent<game::VehicleModesHandler>();
            auto* aiModes = car->GetComponentInChildren<game::AIVehicleModesHandler>(true);
            auto* targetting = car->GetComponentInChildren<game::TargettingVehicleController>(true);
            if (!modes || !aiModes || !targetting)
                continue;
            aiModes->SetMode(game::AIVehicleMode::Target);
            modes->SetMode(game::VehicleMode::AI);
            auto* follower = car->AddComponent<LaneFollower>();
            follower->lane = lane;
            follower->targetting = targetting;
            follower->along = along;
            ++cars;
        }
    }

    // Pedestrians on the mesh within 120 m of the player, each walking at random.
    void AddPedestrians(int count) {
        engine::ContentLibrary* library = engine::ContentLibrary::Current();
        engine::GameObject* human = library ? library->LoadTemplate("Characters/Pedestrian") : nullptr;
        if (!human)
            return;
        for (int i = 0, tries = 0; i < count && tries < count * 20; ++tries) {
            const engine::Vector3 guess =
                playerPosition + engine::Vector3(engine::Random::Range(-120.0f, 120.0f), 0.0f,
                                                 engine::Random::Range(-120.0f, 120.0f));
            engine::NavMeshHit hit;
            if (!engine::NavMesh::SamplePosition(guess, hit, 3.0f, engine::NavMesh::AllAreas))
                continue;
            engine::GameObject* holder = engine::GameObject::Create("Holder");
            holder->SetActive(false);
            engine::GameObject* npc =
                engine::Instantiate(human, hit.position, engine::Quaternion::identity, holder->transform());
            auto* agent = npc->AddComponent<engine::NavMeshAgent>();
            agent->radius = 0.3f;
            agent->stoppingDistance = 0.5f;
            engine::GameObject* ai = engine::GameObject::Create("AI");
            ai->transform()->SetParent(npc->transform(), false);
            auto* walker = ai->AddComponent<game::NavmeshWalker>();
            npc->transform()->SetParent(nullptr);
            engine::Object::DestroyImmediate(holder);
            npc->AddComponent<Stroller>()->walker = walker;
            ++pedestrians;
            ++i;
        }
    }
};

struct CrowdFigures {
    int cars = 0, pedestrians = 0;
    double median = 0, p99 = 0;
};
std::map<int, CrowdFigures> g_crowd;

void BM_CrowdedCity(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CrowdedCity city;
        if (city.lanes.empty()) {
            state.SkipWithError("the game scene has no lanes");
            break;
        }
        city.AddCars(n);
        city.AddPedestrians(n);
        for (float t = 0; t < kSettleSeconds; t += kFrame)
            city.runtime.Step(kFrame);
        std::vector<double> costs;
        CITY_BENCH_COUNT_TOGGLE();
        for (float t = 0; t < kMeasureSeconds; t += kFrame) {
            const auto begin = std::chrono::steady_clock::now();
            city.runtime.Step(kFrame);
            costs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        CITY_BENCH_COUNT_TOGGLE();
        std::sort(costs.begin(), costs.end());
        CrowdFigures figures;
        figures.cars = city.cars;
        figures.pedestrians = city.pedestrians;
        figures.median = costs[costs.size() / 2];
        figures.p99 = costs[std::min(costs.size() - 1, costs.size() * 99 / 100)];
        g_crowd[n] = figures;
        state.counters["frame_median_ms"] = figures.median;
        state.counters["frame_p99_ms"] = figures.p99;
        state.counters["cars"] = figures.cars;
        state.counters["pedestrians"] = figures.pedestrians;
    }
}
BENCHMARK(BM_CrowdedCity)
    ->Arg(0)
    ->Arg(50)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The game scene loaded in a runtime of its own with the saved graphics quality, run at 50 frames a second.
class LivingCity {
public:
    explicit LivingCity(float quality) {
        engine::Debug::SetConsoleEnabled(false);
        runtime.MakeCurrent();
        game::RegisterTypes();
        engine::PlayerPrefs::SetStore(&store);
        game::ServiceLocator::Reset();
        auto* saves = engine::GameObject::Create("Boot")->AddComponent<game::SaveEntities>();
        saves->SettingsSave()->graphicQuality = quality;
        saves->SettingsSave()->Save(false);
        engine::SceneManager::LoadScene("SmallCity (Simple)");
        runtime.Step(0.02f);
        runtime.Step(0.02f);
    }
    ~LivingCity() {
        game::ServiceLocator::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f)
            runtime.Step(0.02f);
    }
    // Median and 99th percentile of the frames' cost over the time, in milliseconds.
    std::pair<double, double> Measure(float seconds) {
        std::vector<double> costs;
        for (float t = 0; t < seconds; t += 0.02f) {
            const auto start = std::chrono::steady_clock::now();
            runtime.Step(0.02f);
            costs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(costs.begin(), costs.end());
        return {costs[costs.size() / 2], costs[std::min(costs.size() - 1, costs.size() * 99 / 100)]};
    }
    // Places `count` more walking civilians around the player at once, with more of them in the pool first.
    int AddWalkers(int count) {
        auto* spawner = game::ServiceLocator::Get<game::HumanSpawner>();
        auto* pooler = game::ServiceLocator::Get<game::EnemyPooler>();
        engine::GameObject* casual = engine::ContentLibrary::Current()->LoadTemplate("Characters/Casual");
        if (!spawner || !pooler || !casual)
            return 0;
        spawner->maxHumanCount += count;
        int placed = 0;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* human = engine::Instantiate(casual, pooler->civilPooler->ParentForUnused());
            pooler->Push(human->GetComponent<game::Resetor>());
            engine::Vector3 at;
            if (!spawner->TryFindPosition(at, nullptr, 1, 0.0f, false, true))
                continue;
            if (game::Resetor* walker =
                    spawner->Spawn_Internal(game::EnemyType::Civil, at, false, false, false)) {
                walker->GetComponentInChildren<game::FreeWalkAIModule>(true)->SetEnabled(true);
                ++placed;
            }
        }
        return placed;
    }

private:
    engine::PreferenceStore store;
    engine::Runtime runtime;
};

// The city at a graphics quality's limits: the spawners fill it for 20 s, then a minute is measured.
void BM_LivingCityAtQuality(benchmark::State& state) {
    for (auto _ : state) {
        LivingCity city(static_cast<float>(state.range(0)));
        city.Run(20.0f);
        const auto [median, p99] = city.Measure(60.0f);
        state.counters["frame_median_ms"] = median;
        state.counters["frame_p99_ms"] = p99;
        state.counters["npc_humans"] = game::ServiceLocator::Get<game::HumanSpawner>()->HumanCount();
    }
}
BENCHMARK(BM_LivingCityAtQuality)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// People's cost as their number grows to ten times the highest quality's limit (15), all walking; the
// cost per walker should stay flat.
void BM_LivingCityWalkers(benchmark::State& state) {
    for (auto _ : state) {
        LivingCity city(3.0f);
        city.Run(2.0f);
        const auto [baseMedian, baseP99] = city.Measure(5.0f);
        const int placed = city.AddWalkers(static_cast<int>(state.range(0)));
        city.Run(2.0f);
        const auto [median, p99] = city.Measure(10.0f);
        state.counters["walkers"] = placed;
        state.counters["frame_median_ms"] = median;
        state.counters["frame_p99_ms"] = p99;
        state.counters["per_walker_us"] = placed ? (median - baseMedian) * 1000.0 / placed : 0.0;
        (void)baseP99;
    }
}
BENCHMARK(BM_LivingCityWalkers)
    ->Arg(15)
    ->Arg(30)
    ->Arg(75)
    ->Arg(150)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_crowd.empty())
        return 0;
    const auto empty = g_crowd.find(0);
    std::printf("crowded city (frames of 1/60 s): agents = cars + pedestrians\n");
    for (const auto& [n, f] : g_crowd) {
        const int agents = f.cars + f.pedestrians;
        std::printf("  N %3d: %3d cars %3d pedestrians, median %7.3f ms, p99 %7.3f ms", n, f.cars,
                    f.pedestrians, f.median, f.p99);
        if (empty != g_crowd.end() && agents > 0)
            std::printf(", %6.2f us per agent", (f.median - empty->second.median) * 1000.0 / agents);
        std::printf("\n");
    }
    return 0;
}
