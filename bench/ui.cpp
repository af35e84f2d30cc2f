// The UI's share of a frame: a screen canvas with 50 images, each at the end of a chain of nested rect
// transforms of the given depth, with an event system. An idle frame has no pointer input; a pointer frame
// holds the left mouse button down and moves the mouse, so every frame hit-tests the graphics. The counters
// give the cost per graphic above the floor, a frame of the same runtime without the canvas.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

constexpr int kGraphics = 50;

struct UiScene {
    Runtime runtime;
    UiScene(int depth, bool withCanvas) {
        Debug::SetConsoleEnabled(false);
        runtime.MakeCurrent();
        Screen::SetResolution(1280, 720);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        if (!withCanvas)
            return;
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < kGraphics; ++i) {
            Transform* parent = canvas->transform();
            for (int level = 0; level < depth; ++level) {
                GameObject* o = GameObject::Create("Level" + std::to_string(level));
                o->transform()->SetParent(parent, false);
                auto* rect = o->AddComponent<RectTransform>();
                // Each level spans its parent with a small inset, like nested HUD panels.
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({1, 1});
                rect->SetSizeDelta({-2, -2});
                parent = o->transform();
            }
            GameObject* image = GameObject::Create("Image" + std::to_string(i));
            image->transform()->SetParent(parent, false);
            auto* rect = image->AddComponent<RectTransform>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({0, 0});
            rect->SetAnchoredPosition({static_cast<float>(20 * (i % 10)), static_cast<float>(60 * (i / 10))});
            rect->SetSizeDelta({18, 50});
            image->AddComponent<Image>();
        }
        runtime.Step(0.02f);
    }
};

void RunFrames(benchmark::State& state, bool pointer) {
    const int depth = static_cast<int>(state.range(0));
    UiScene floor(depth, false);
    UiScene scene(depth, true);
    InputSystem& floorInput = InputSystem::Of(floor.runtime);
    InputSystem& input = InputSystem::Of(scene.runtime);
    if (pointer) {
        floorInput.Queue(InputEvent::KeyDown(KeyCode::Mouse0));
        input.Queue(InputEvent::KeyDown(KeyCode::Mouse0));
    }
    double floorSeconds = 0.0;
    double sceneSeconds = 0.0;
    long frames = 0;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 400.0f ? 0.0f : x + 3.0f;
        const auto t0 = std::chrono::steady_clock::now();
        if (pointer)
            floorInput.Queue(InputEvent::MouseMove({x, 100}));
        floor.runtime.Step(0.02f);
        const auto t1 = std::chrono::steady_clock::now();
        if (pointer)
            input.Queue(InputEvent::MouseMove({x, 100}));
        scene.runtime.Step(0.02f);
        const auto t2 = std::chrono::steady_clock::now();
        floorSeconds += std::chrono::duration<double>(t1 - t0).count();
        sceneSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
    }
    if (frames == 0)
        return;
    const double perFrameNs = (sceneSeconds - floorSeconds) / static_cast<double>(frames) * 1e9;
    state.counters["ui_frame_us"] = perFrameNs / 1000.0;
    state.counters["per_graphic_ns"] = perFrameNs / kGraphics;
    state.counters["floor_frame_us"] = floorSeconds / static_cast<double>(frames) * 1e6;
}

void BM_UiIdleFrame(benchmark::State& state) {
    RunFrames(state, false);
}
BENCHMARK(BM_UiIdleFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_UiPointerFrame(benchmark::State& state) {
    RunFrames(state, true);
}
BENCHMARK(BM_UiPointerFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
