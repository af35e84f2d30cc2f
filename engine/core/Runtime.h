// Runtime: the engine's main loop and object world. It owns the loaded scenes, the clocks, the update
// lists, delayed calls, routines and deferred destroys, and runs one frame per Step:
//   clocks; systems' frame start (input); physics steps (FixedUpdate, simulation, contacts) as the fixed
//   step fits; Update; routines and delayed calls; animation; LateUpdate; GUI; end-of-frame routines;
//   deferred destroys; scene loads; frame-end hooks.
// One runtime is current at a time (the platform's static API reads it); tests make their own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class AsyncOperation;
class Transform;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the static API reads; the first one made becomes current until it is destroyed.
    static Runtime* Current();
    void MakeCurrent();

    // Frame loop
    void Step(float deltaTime);
    // Application events to every script: pause (true) and resume (false), and quit.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    ProjectSettings& settings() { return settings_; }

    // Hooks for engine modules outside the scenes (the preference store commits at frame end, pause, quit).
    void AddFrameEndHook(std::function<void()> hook) { frameEndHooks_.push_back(std::move(hook)); }
    void AddPauseHook(std::function<void(bool)> hook) { pauseHooks_.push_back(std::move(hook)); }
    void AddQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }

    // Scenes
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    Scene& templateScene() { return *templateScene_; }
    // The scenes whose objects are found by searches: the active one and the persistent one.
    std::vector<Scene*> loadedScenes() const;
    // Replaces the active scene with a new empty one (objects marked to survive stay). Used by loading.
    Scene& ReplaceActiveScene(const std::string& name, int buildIndex);
    // Building many objects at once: creation hooks wait until EndConstruction, so that every object of
    // a loaded scene or a template copy exists before the first Awake runs.
    void BeginConstruction();
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // Objects
    void ScheduleDestroy(Object* object, float delay);
    void DestroyNow(Object* object);
    void MarkDontDestroyOnLoad(Object* object);
    // Runs at the end of the current frame (deferred scene loads use it).
    void AtEndOfFrame(std::function<void()> action) { endOfFrameActions_.push_back(std::move(action)); }

    // Delayed calls and routines
    void Invoke(MonoBehaviour* target, const std::string& method, float delay, float repeatRate);
    void CancelInvoke(const MonoBehaviour* target, const std::string* method);
    bool IsInvoking(const MonoBehaviour* target, const std::string* method) const;
    Coroutine StartCoroutine(MonoBehaviour* owner, IEnumerator routine, const std::string& name);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutines(const MonoBehaviour* owner, const std::string* name);
    size_t runningCoroutineCount() const;

    // Internal: lifecycle plumbing called by GameObject and Component.
    long long NextSequence() { return ++sequence_; }
    void OnActivationChanged(GameObject* object, bool active);
    void OnComponentAdded(Component* component);
    void OnComponentEnabledChanged(Component* component, bool enabled);
    void FreeGraveyard();

private:
    friend class Scene;

    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void AwakeAndEnable(Component* c);
    void FlushStarts();
    void CompactUpdateList();
    template <typename F>
    void DispatchScripts(F&& call);
    void RunFixedStep();
    void RunInvokes(bool early);
    void ResumeCoroutines(int phase);
    bool ReadyToResume(CoroutineState& state, int phase);
    void Resume(const std::shared_ptr<CoroutineState>& state);
    void ProcessDestroyQueue();
    void DestroyObjectTree(GameObject* root);
    void DestroyObjectTrees(std::vector<GameObject*> roots);
    void DestroyComponent(Component* component);
    void ForEachSystem(const std::function<void(SceneSystem&)>& call);

    TimeState time_;
    ProjectSettings settings_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> templateScene_;

    std::vector<MonoBehaviour*> updateList_;  // started scripts by (execution order, creation order)
    bool updateListHoles_ = false;
    std::vector<Ref<MonoBehaviour>> startQueue_;
    std::vector<Ref<Component>> constructionQueue_;
    int constructionDepth_ = 0;
    long long sequence_ = 0;

    struct InvokeEntry {
        Ref<MonoBehaviour> target;
        const MonoBehaviour* key;
        std::string method;
        double due;
        float repeat;
        long long lastFrame;
        bool early;  // made with no delay before the script's first update
    };
    std::vector<InvokeEntry> invokes_;
    std::vector<std::shared_ptr<CoroutineState>> coroutines_;

    struct DestroyEntry {
        Ref<Object> object;
        double due;
    };
    std::vector<DestroyEntry> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::function<void()>> endOfFrameActions_;

    std::vector<std::function<void()>> frameEndHooks_;
    std::vector<std::function<void(bool)>> pauseHooks_;
    std::vector<std::function<void()>> quitHooks_;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
