#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Arrivals.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Random.h"

namespace engine {
namespace {
// The runtime the platform's static API reads. One per process at a time.
Runtime* g_current = nullptr;
// Every runtime alive, oldest first, so that a runtime destroyed out of order never leaves a freed one
// current.
std::vector<Runtime*> g_live;

int OrderOf(const Component* c) {
    return c->GetTypeInfo().executionOrder;
}

ArrivalListener g_arrivalListener = nullptr;

// Tells the listener that the component can now be found.
void NoteArrival(Component* c) {
    if (g_arrivalListener)
        g_arrivalListener(*c);
}

enum Phase { kAfterUpdate = 0, kAfterFixedStep = 1, kEndOfFrame = 2 };
}  // namespace

Runtime::Runtime()
    : activeScene_(std::make_unique<Scene>(*this, "Untitled", -1)),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      templateScene_(std::make_unique<Scene>(*this, "Templates", -1, true)) {
    // The first runtime alive starts a run: the run's statics and the shared random numbers start over.
    if (g_live.empty()) {
        ++detail::g_runNumber;
        Random::InitState(Random::StartSeed);
    }
    previous_ = g_current;
    g_current = this;
    g_live.push_back(this);
}

Runtime::~Runtime() {
    Runtime* saved = g_current;
    g_current = this;
    // Scenes are torn down with their destroy hooks, scripts first, while everything still exists.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get(), templateScene_.get()})
        DestroyObjectTrees(scene->GetRootGameObjects());
    coroutines_.clear();
    FreeGraveyard();
    activeScene_.reset();
    persistentScene_.reset();
    templateScene_.reset();
    std::erase(g_live, this);
    if (saved != this) {
        g_current = saved;
    } else if (std::find(g_live.begin(), g_live.end(), previous_) != g_live.end()) {
        g_current = previous_;
    } else {
        g_current = g_live.empty() ? nullptr : g_live.back();
    }
}

namespace detail {
std::uint64_t g_runNumber = 0;
}

void SetArrivalListener(ArrivalListener listener) {
    g_arrivalListener = listener;
}

Runtime* Runtime::Current() {
    return g_current;
}
void Runtime::MakeCurrent() {
    g_current = this;
}

std::vector<Scene*> Runtime::loadedScenes() const {
    return {activeScene_.get(), persistentScene_.get()};
}

Scene& Runtime::ReplaceActiveScene(const std::string& name, int buildIndex) {
    DestroyObjectTrees(activeScene_->GetRootGameObjects());
    activeScene_->loaded_ = false;
    FreeGraveyard();
    activeScene_ = std::make_unique<Scene>(*this, name, buildIndex);
    return *activeScene_;
}

// ---- Lifecycle -------------------------------------------------------------------------------------------

void Runtime::BeginConstruction() {
    ++constructionDepth_;
}

void Runtime::EndConstruction() {
    if (--constructionDepth_ > 0)
        return;
    // Handles, not pointers: a component destroyed (and freed) while building is skipped.
    std::vector<Ref<Component>> queue;
    queue.swap(constructionQueue_);
    std::erase_if(queue, [](const Ref<Component>& c) { return !c; });
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        int oa = OrderOf(a.get()), ob = OrderOf(b.get());
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    });
    for (auto& c : queue) {
        if (c && c->gameObject_->activeInHierarchy())
            AwakeAndEnable(c.get());
    }
}

void Runtime::OnComponentAdded(Component* component) {
    component->sequence_ = NextSequence();
    NoteArrival(component);
    if (constructing()) {
        constructionQueue_.push_back(component);
        return;
    }
    if (component->gameObject_->activeInHierarchy())
        AwakeAndEnable(component);
}

void Runtime::AwakeAndEnable(Component* c) {
    Ref<Component> guard = c;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    if (guard && c->gameObject_->activeInHierarchy() && !c->destroying_)
        EnableComponent(c);
}

void Runtime::EnableComponent(Component* c) {
    if (c->callbacksOn_ || !c->enabled_)
        return;
    c->callbacksOn_ = true;
    if (auto* script = ComponentAs<MonoBehaviour>(c); script && !script->started_ && !script->startQueued_) {
        script->startQueued_ = true;
        startQueue_.push_back(script);
    }
    c->OnEnable();
}

void Runtime::DisableComponent(Component* c) {
    if (!c->callbacksOn_)
        return;
    c->callbacksOn_ = false;
    c->OnDisable();
}

void Runtime::OnActivationChanged(GameObject* object, bool active) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(object->components_.size());
    for (auto& c : object->components_)
        snapshot.emplace_back(c.get());
    for (auto& c : snapshot) {
        if (!c || c->gameObject_ != object)
            continue;
        if (active) {
            NoteArrival(c.get());
            if (object->activeInHierarchy())
                AwakeAndEnable(c.get());
        } else {
            if (!object->activeInHierarchy())
                DisableComponent(c.get());
        }
    }
    if (!active) {
        // Deactivating an object stops the routines of its scripts.
        for (auto& c : snapshot)
            if (auto* script = ComponentAs<MonoBehaviour>(c.get()))
                StopCoroutines(script, nullptr);
    }
}

void Runtime::OnComponentEnabledChanged(Component* component, bool enabled) {
    if (constructing() || !component->gameObject_->activeInHierarchy() || !component->awoken_)
        return;
    if (enabled) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void Runtime::FlushStarts() {
    if (startQueue_.empty())
        return;
    // Handles, not pointers: a script destroyed (and freed) before its start is skipped.
    std::vector<Ref<MonoBehaviour>> queue;
    queue.swap(startQueue_);
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Ref<MonoBehaviour>& a, const Ref<MonoBehaviour>& b) {
                         if (!a || !b)
                             return static_cast<bool>(a) && !b;
                         int oa = OrderOf(a.get()), ob = OrderOf(b.get());
                         return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
                     });
    std::vector<MonoBehaviour*> started;
    for (auto& ref : queue) {
        MonoBehaviour* script = ref.get();
        if (!script)
            continue;
        script->startQueued_ = false;
        if (script->started_ || !script->callbacksOn_)
            continue;  // re-queued on its next enable
        script->started_ = true;
        script->Start();
        if (ref)
            started.push_back(script);
    }
    // Starts may have queued more (objects made in Start); they start at the next flush.
    if (started.empty())
        return;
    auto less = [](const MonoBehaviour* a, const MonoBehaviour* b) {
        int oa = OrderOf(a), ob = OrderOf(b);
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    };
    CompactUpdateList();
    std::sort(started.begin(), started.end(), less);
    size_t middle = updateList_.size();
    updateList_.insert(updateList_.end(), started.begin(), started.end());
    if (middle > 0 && less(updateList_[middle], updateList_[middle - 1]))
        std::inplace_merge(updateList_.begin(), updateList_.begin() + static_cast<long>(middle),
                           updateList_.end(), less);
    for (size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->dispatchIndex_ = static_cast<int>(i);
}

void Runtime::CompactUpdateList() {
    if (!updateListHoles_)
        return;
    size_t write = 0;
    for (MonoBehaviour* s : updateList_) {
        if (!s)
            continue;
        s->dispatchIndex_ = static_cast<int>(write);
        updateList_[write++] = s;
    }
    updateList_.resize(write);
    updateListHoles_ = false;
}

template <typename F>
void Runtime::DispatchScripts(F&& call) {
    // The list does not grow during a pass (new scripts wait for the next start flush); slots of
    // destroyed scripts are nulled.
    for (size_t i = 0; i < updateList_.size(); ++i) {
        MonoBehaviour* s = updateList_[i];
        if (s && s->callbacksOn_)
            call(*s);
    }
}

// ---- Frame loop ------------------------------------------------------------------------------------------

void Runtime::Step(float deltaTime) {
    Runtime* saved = g_current;
    g_current = this;
    if (deltaTime < 0.0f)
        deltaTime = 0.0f;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = deltaTime;
    t.unscaledTime += deltaTime;
    t.realtimeSinceStartup += deltaTime;
    float clamped = std::min(deltaTime, t.maximumDeltaTime);
    t.deltaTime = clamped * t.timeScale;
    t.time += t.deltaTime;
    ForEachSystem([](SceneSystem& s) { s.FrameStart(); });

    // Physics steps: as many fixed steps as fit into the game time that passed.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        t.fixedUnscaledTime += t.timeScale > 0.0f ? t.fixedDeltaTime / t.timeScale : 0.0;
        RunFixedStep();
    }

    FlushStarts();
    // Calls made with no delay before their script's first update run before the Updates.
    RunInvokes(true);
    DispatchScripts([](MonoBehaviour& s) { s.Update(); });
    RunInvokes(false);
    ResumeCoroutines(kAfterUpdate);
    ForEachSystem([&](SceneSystem& s) { s.Animate(t.deltaTime); });
    FlushStarts();
    DispatchScripts([](MonoBehaviour& s) { s.LateUpdate(); });
    ForEachSystem([](SceneSystem& s) { s.Gui(); });
    DispatchScripts([](MonoBehaviour& s) { s.OnGUI(); });
    // What the frame destroyed is gone before its end-of-frame routines resume; what they destroy goes too.
    ProcessDestroyQueue();
    ResumeCoroutines(kEndOfFrame);
    ProcessDestroyQueue();
    auto actions = std::move(endOfFrameActions_);
    endOfFrameActions_.clear();
    for (auto& action : actions)
        action();
    ForEachSystem([](SceneSystem& s) { s.FrameEnd(); });
    CompactUpdateList();
    activeScene_->Compact();
    persistentScene_->Compact();
    FreeGraveyard();
    for (auto& hook : frameEndHooks_)
        hook();
    g_current = saved;
}

void Runtime::RunFixedStep() {
    TimeState& t = time_;
    t.inFixedTimeStep = true;
    FlushStarts();
    DispatchScripts([](MonoBehaviour& s) { s.FixedUpdate(); });
    ForEachSystem([&](SceneSystem& s) { s.Simulate(t.fixedDeltaTime); });
    ForEachSystem([](SceneSystem& s) { s.DispatchContacts(); });
    ResumeCoroutines(kAfterFixedStep);
    t.inFixedTimeStep = false;
}

void Runtime::ForEachSystem(const std::function<void(SceneSystem&)>& call) {
    // A system made during a pass (lazily, by a component enabled there) re-sorts the list; the pass runs
    // over the systems that existed when it began, and the new one joins from the next pass.
    std::vector<SceneSystem*> systems;
    for (Scene* scene : {persistentScene_.get(), activeScene_.get()}) {
        systems.clear();
        for (const auto& s : scene->systemList_)
            systems.push_back(s.get());
        for (SceneSystem* s : systems)
            call(*s);
    }
}

void Runtime::ApplicationPause(bool paused) {
    Runtime* saved = g_current;
    g_current = this;
    DispatchScripts([paused](MonoBehaviour& s) { s.OnApplicationPause(paused); });
    for (auto& hook : pauseHooks_)
        hook(paused);
    g_current = saved;
}

void Runtime::ApplicationQuit() {
    Runtime* saved = g_current;
    g_current = this;
    DispatchScripts([](MonoBehaviour& s) { s.OnApplicationQuit(); });
    for (auto& hook : quitHooks_)
        hook();
    g_current = saved;
}

// ---- Destruction -----------------------------------------------------------------------------------------

void Runtime::ScheduleDestroy(Object* object, float delay) {
    destroyQueue_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void Runtime::ProcessDestroyQueue() {
    if (destroyQueue_.empty())
        return;
    std::vector<DestroyEntry> due;
    std::vector<DestroyEntry> later;
    for (auto& e : destroyQueue_)
        (e.due <= time_.time + 1e-9 ? due : later).push_back(std::move(e));
    destroyQueue_ = std::move(later);
    for (auto& e : due)
        if (e.object)
            DestroyNow(e.object.get());
}

void Runtime::DestroyNow(Object* object) {
    if (!IsAlive(object))
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectTree(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError(
                "Destroying the transform component is not permitted. Destroy the game object instead.");
            return;
        }
        DestroyComponent(c);
    }
}

void Runtime::DestroyComponent(Component* c) {
    if (c->destroying_)
        return;
    c->destroying_ = true;
    Ref<Component> guard = c;
    DisableComponent(c);
    if (auto* script = ComponentAs<MonoBehaviour>(c)) {
        StopCoroutines(script, nullptr);
        CancelInvoke(script, nullptr);
    }
    if (c->awoken_)
        c->OnDestroy();
    if (auto* script = ComponentAs<MonoBehaviour>(c); script && script->dispatchIndex_ >= 0) {
        updateList_[static_cast<size_t>(script->dispatchIndex_)] = nullptr;
        script->dispatchIndex_ = -1;
        updateListHoles_ = true;
    }
    GameObject* owner = c->gameObject_;
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            c->MarkDestroyed();
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            ++owner->componentVersion_;
            if (owner->scene_)
                ++owner->scene_->componentEpoch_;
            break;
        }
    }
}

void Runtime::DestroyObjectTree(GameObject* root) {
    DestroyObjectTrees({root});
}

void Runtime::DestroyObjectTrees(std::vector<GameObject*> roots) {
    // Each tree, parents before children; the roots in order.
    std::vector<GameObject*> subtree;
    std::vector<size_t> treeStarts;
    for (GameObject* root : roots) {
        if (!IsAlive(root) || root->destroying_)
            continue;
        treeStarts.push_back(subtree.size());
        subtree.push_back(root);
        for (size_t i = treeStarts.back(); i < subtree.size(); ++i)
            for (Transform* child : subtree[i]->transform()->children())
                if (!child->gameObject()->destroying_)
                    subtree.push_back(child->gameObject());
    }
    if (subtree.empty())
        return;
    treeStarts.push_back(subtree.size());
    std::vector<bool> wasActive(subtree.size());
    for (size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        o->destroying_ = true;
        wasActive[i] = o->activeInHierarchy_;
        o->activeInHierarchy_ = false;
    }

    // Every disable hook before any destroy hook, while everything still exists: in each tree children's
    // disable hooks before their parent's, then the destroy hooks parents first.
    for (size_t tree = 0; tree + 1 < treeStarts.size(); ++tree)
        for (size_t i = treeStarts[tree + 1]; i-- > treeStarts[tree];)
            if (wasActive[i])
                OnActivationChanged(subtree[i], false);
    for (GameObject* o : subtree) {
        std::vector<Component*> comps;
        for (auto& c : o->components_)
            comps.push_back(c.get());
        for (Component* c : comps) {
            c->destroying_ = true;
            if (auto* script = ComponentAs<MonoBehaviour>(c)) {
                StopCoroutines(script, nullptr);
                CancelInvoke(script, nullptr);
            }
            if (c->awoken_)
                c->OnDestroy();
        }
    }
    // Cut every lifeline and move the objects out of their scenes.
    for (size_t tree = 0; tree + 1 < treeStarts.size(); ++tree)
        if (Transform* t = subtree[treeStarts[tree]]->transform(); t->parent())
            t->RemoveFromParent();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            if (auto* script = ComponentAs<MonoBehaviour>(c.get()); script && script->dispatchIndex_ >= 0) {
                updateList_[static_cast<size_t>(script->dispatchIndex_)] = nullptr;
                script->dispatchIndex_ = -1;
                updateListHoles_ = true;
            }
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
        Scene* scene = o->scene_;
        if (scene) {
            auto owned = scene->Release(o);
            if (owned)
                graveyard_.push_back(std::move(owned));
        }
    }
}

void Runtime::FreeGraveyard() {
    // Freed only between callbacks, so snapshots held on the stack never see freed memory.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Runtime::MarkDontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object))
            go = c->gameObject();
    }
    if (!go)
        return;
    if (go->transform()->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene* from = go->scene_;
    if (!from || from == persistentScene_.get())
        return;
    std::vector<GameObject*> subtree{go};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform()->children())
            subtree.push_back(child->gameObject());
    for (GameObject* o : subtree) {
        auto owned = from->Release(o);
        if (owned)
            persistentScene_->Adopt(std::move(owned), o == go);
    }
}

// ---- Delayed calls ---------------------------------------------------------------------------------------

void Runtime::Invoke(MonoBehaviour* target, const std::string& method, float delay, float repeatRate) {
    if (!target->GetTypeInfo().FindMethodFor(method, *target)) {
        Debug::LogErrorFormat("Trying to Invoke method: {0}.{1} couldn't be called.",
                              target->GetTypeInfo().shortName, method);
        return;
    }
    // A script that has not had its first update yet gets a call with no delay (or a negative one) before
    // the Updates of the next update cycle.
    const bool early = delay <= 0.0f && target->dispatchIndex_ < 0;
    invokes_.push_back({target, target, method, time_.time + std::max(0.0f, delay), repeatRate, -1, early});
}

void Runtime::CancelInvoke(const MonoBehaviour* target, const std::string* method) {
    std::erase_if(invokes_,
                  [&](const InvokeEntry& e) { return e.key == target && (!method || e.method == *method); });
}

bool Runtime::IsInvoking(const MonoBehaviour* target, const std::string* method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return e.key == target && e.target && (!method || e.method == *method);
    });
}

void Runtime::RunInvokes(bool early) {
    // Due entries run in the order they were made, each at most once a frame; a call may add or cancel
    // others, so the scan starts again after each call. The early pass runs only the early entries, which
    // the pass after the Updates leaves for the next cycle's early pass.
    for (;;) {
        size_t found = invokes_.size();
        for (size_t i = 0; i < invokes_.size(); ++i) {
            const InvokeEntry& e = invokes_[i];
            if (e.target && e.early == early && e.due <= time_.time + 1e-9 &&
                e.lastFrame != time_.frameCount) {
                found = i;
                break;
            }
        }
        if (found == invokes_.size())
            break;
        InvokeEntry& e = invokes_[found];
        e.early = false;
        Ref<MonoBehaviour> target = e.target;
        std::string method = e.method;
        if (e.repeat > 0.0f) {
            e.due += e.repeat;
            e.lastFrame = time_.frameCount;
        } else {
            invokes_.erase(invokes_.begin() + static_cast<long>(found));
        }
        if (const MethodInfo* m = target->GetTypeInfo().FindMethodFor(method, *target))
            m->invoke(*target, {});
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.target; });
}

// ---- Routines --------------------------------------------------------------------------------------------

Coroutine Runtime::StartCoroutine(MonoBehaviour* owner, IEnumerator routine, const std::string& name) {
    if (!routine)
        return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Debug::LogErrorFormat("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                              owner->name());
        return {};
    }
    auto state = std::make_shared<CoroutineState>();
    state->body = std::move(routine);
    state->owner = owner;
    state->ownerKey = owner;
    state->name = name;
    coroutines_.push_back(state);
    Resume(state);
    return Coroutine(state);
}

void Runtime::Resume(const std::shared_ptr<CoroutineState>& state) {
    if (state->finished)
        return;
    state->running = true;
    bool more = state->body.MoveNext();
    state->running = false;
    if (state->finished)
        return;  // stopped from inside
    if (!more) {
        state->finished = true;
        auto waiters = std::move(state->waiters);
        for (auto& w : waiters)
            if (auto waiter = w.lock(); waiter && !waiter->finished && waiter->child == state)
                Resume(waiter);
        return;
    }
    state->wait = std::move(state->body.Current());
    state->yieldFrame = time_.frameCount;
    state->child.reset();
    if (auto* s = std::get_if<WaitForSeconds>(&state->wait)) {
        state->resumeAt = time_.time + s->seconds;
    } else if (auto* r = std::get_if<WaitForSecondsRealtime>(&state->wait)) {
        state->resumeAt = time_.realtimeSinceStartup + r->seconds;
    } else if (auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&state->wait)) {
        // A yielded routine runs as a child of the same owner.
        auto body = std::move(**nested);
        auto child = std::make_shared<CoroutineState>();
        child->body = std::move(body);
        child->owner = state->owner;
        child->ownerKey = state->ownerKey;
        child->waiters.push_back(state);
        state->child = child;
        coroutines_.push_back(child);
        Resume(child);
    } else if (auto* c = std::get_if<Coroutine>(&state->wait)) {
        state->child = c->state();
        if (state->child)
            state->child->waiters.push_back(state);
    }
}

bool Runtime::ReadyToResume(CoroutineState& s, int phase) {
    switch (s.wait.index()) {
        case 0:  // next frame
            return phase == kAfterUpdate && time_.frameCount > s.yieldFrame;
        case 1:  // WaitForSeconds
            return phase == kAfterUpdate && time_.time + 1e-9 >= s.resumeAt;
        case 2:  // WaitForSecondsRealtime
            return phase == kAfterUpdate && time_.realtimeSinceStartup + 1e-9 >= s.resumeAt;
        case 3:  // WaitForFixedUpdate
            return phase == kAfterFixedStep;
        case 4:  // WaitForEndOfFrame
            return phase == kEndOfFrame;
        case 5:  // WaitUntil
            return phase == kAfterUpdate && std::get<WaitUntil>(s.wait).predicate &&
                   std::get<WaitUntil>(s.wait).predicate();
        case 6:  // WaitWhile
            return phase == kAfterUpdate &&
                   !(std::get<WaitWhile>(s.wait).predicate && std::get<WaitWhile>(s.wait).predicate());
        case 7: {  // AsyncOperation
            auto& op = std::get<std::shared_ptr<AsyncOperation>>(s.wait);
            return phase == kAfterUpdate && (!op || op->isDone());
        }
        default:  // a routine being waited for
            return phase == kAfterUpdate && (!s.child || s.child->finished);
    }
}

void Runtime::ResumeCoroutines(int phase) {
    if (coroutines_.empty())
        return;
    auto snapshot = coroutines_;
    for (auto& state : snapshot) {
        if (state->finished)
            continue;
        if (state->ownerKey && !state->owner) {
            state->finished = true;
            continue;
        }
        if (ReadyToResume(*state, phase))
            Resume(state);
    }
    std::erase_if(coroutines_, [](const auto& s) { return s->finished && !s->running; });
}

void Runtime::StopCoroutine(const Coroutine& routine) {
    if (routine.state())
        routine.state()->finished = true;
}

void Runtime::StopCoroutines(const MonoBehaviour* owner, const std::string* name) {
    for (auto& s : coroutines_) {
        if (s->ownerKey == owner && (!name || s->name == *name))
            s->finished = true;
    }
}

size_t Runtime::runningCoroutineCount() const {
    return static_cast<size_t>(
        std::count_if(coroutines_.begin(), coroutines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
