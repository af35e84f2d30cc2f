// A physics step of a small city (1,000 static boxes, 300 dynamic bodies dropped among them, 2,000 ray
// casts per step) through the engine, beside bare Bullet stepping the same world with the same settings.
// Both start from the same scene and run the same 200 steps in turns; the summary prints both and the
// engine's overhead, for the step, the rays and the two together.
// The bare world allocates as stock Bullet does: the engine's per-world arena takes only the allocations made
// inside the engine's own worlds, so the bare side stays on the heap.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"

using namespace engine;

namespace {

constexpr int kSteps = 200;
constexpr int kRays = 2000;
constexpr float kStep = 0.02f;

// The scene, made the same way for both worlds.
struct BoxSpec {
    Vector3 position;
    Vector3 size;
    bool sphere = false;
};

struct CityPlan {
    std::vector<BoxSpec> statics;
    std::vector<BoxSpec> dynamics;
    std::vector<Vector3> rayOrigins;

    CityPlan() {
        unsigned seed = 12345u;
        auto next = [&seed]() {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        statics.push_back({{250, -0.5f, 200}, {600, 1, 500}});  // the ground
        for (int i = 0; i < 999; ++i) {
            float h = 4.0f + 26.0f * next();
            statics.push_back({{(i % 37) * 14.0f, h * 0.5f, (i / 37) * 14.0f}, {10, h, 10}});
        }
        for (int i = 0; i < 300; ++i) {
            Vector3 p{next() * 500.0f, 35.0f + next() * 20.0f, next() * 370.0f};
            dynamics.push_back({p, {1.0f + next(), 1.0f + next(), 1.0f + next()}, i % 3 == 0});
        }
        for (int i = 0; i < kRays; ++i)
            rayOrigins.push_back({next() * 500.0f, 80.0f, next() * 370.0f});
    }
};

const CityPlan& Plan() {
    static const CityPlan plan;
    return plan;
}

int g_engineHits = 0;
int g_bareHits = 0;

// ---- Through the engine ----------------------------------------------------------------------------------

struct EngineCity {
    Runtime runtime;
    EngineCity() {
        Debug::SetConsoleEnabled(false);
        Time::SetFixedDeltaTime(kStep);
        for (const BoxSpec& s : Plan().statics) {
            GameObject* o = GameObject::Create("Building");
            o->transform()->SetPosition(s.position);
            o->AddComponent<BoxCollider>()->SetSize(s.size);
        }
        for (const BoxSpec& s : Plan().dynamics) {
            GameObject* o = GameObject::Create("Crate");
            o->transform()->SetPosition(s.position);
            if (s.sphere)
                o->AddComponent<SphereCollider>()->SetRadius(s.size.x * 0.5f);
            else
                o->AddComponent<BoxCollider>()->SetSize(s.size);
            o->AddComponent<Rigidbody>()->SetMass(s.size.x * s.size.y * s.size.z * 100.0f);
        }
    }
};

// ---- Bare Bullet
// -------------------------------------------------------------------------------------------

struct BareCity {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // The engine's settings: a 2 m/s bounce threshold, boxes kept where nothing moves them, friction
    // 0.6 between two default materials, an angular drag of 0.05 and its sleep thresholds.
    BareCity() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_restitutionVelocityThreshold = 2.0f;
        const float friction = std::sqrt(0.6f);
        const float angularDamping = 1.0f - std::pow(1.0f - 0.05f * kStep, 1.0f / kStep);
        for (const BoxSpec& s : Plan().statics) {
            auto shape = std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f);
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape.get());
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                  btVector3(s.position.x, s.position.y, s.position.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->setFriction(friction);
            object->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get());
            shapes.push_back(std::move(shape));
            statics.push_back(std::move(object));
        }
        for (const BoxSpec& s : Plan().dynamics) {
            std::unique_ptr<btCollisionShape> shape;
            if (s.sphere)
                shape = std::make_unique<btSphereShape>(s.size.x * 0.5f);
            else
                shape = std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f);
            float mass = s.size.x * s.size.y * s.size.z * 100.0f;
            btVector3 inertia;
            shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
            info.m_startWorldTransform.setOrigin(btVector3(s.position.x, s.position.y, s.position.z));
            info.m_friction = friction;
            info.m_angularDamping = angularDamping;
            info.m_linearSleepingThreshold = 0.15f;
            info.m_angularSleepingThreshold = 0.15f;
            auto body = std::make_unique<btRigidBody>(info);
            world.addRigidBody(body.get());
            shapes.push_back(std::move(shape));
            bodies.push_back(std::move(body));
        }
    }
    ~BareCity() {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
        for (auto& object : statics)
            world.removeCollisionObject(object.get());
    }
};

// One physics step, and the rays cast after it.
void EngineStep(EngineCity& city) {
    city.runtime.Step(kStep);
}

int EngineRays() {
    int hits = 0;
    RaycastHit hit;
    for (const Vector3& origin : Plan().rayOrigins)
        hits += Physics::Raycast(origin, Vector3::down, hit, 200.0f) ? 1 : 0;
    return hits;
}

void BareStep(BareCity& city) {
    city.world.stepSimulation(kStep, 0);
}

int BareRays(BareCity& city) {
    int hits = 0;
    for (const Vector3& origin : Plan().rayOrigins) {
        btVector3 from(origin.x, origin.y, origin.z);
        btVector3 to = from + btVector3(0, -200.0f, 0);
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        city.world.rayTest(from, to, callback);
        hits += callback.hasHit() ? 1 : 0;
    }
    return hits;
}

template <typename F>
double Timed(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per step of each part, for both worlds.
struct Times {
    std::vector<double> engineStep, bareStep, engineRays, bareRays;
};
Times g_times;

// The two worlds take turns, so that both see the same load on a shared machine; the summary's overhead is
// the median of the per-step ratios, which a burst of load on one step does not move. Each world steps and
// then casts its rays, as a game frame does, so each step starts after the other world's rays: both find the
// caches in the same state. (Stepping one world right after the other favours the second, which finds
// Bullet's code warm.)
void CityStep(benchmark::State& state) {
    EngineCity engine;
    BareCity bare;
    // The first step of each builds its pairs (and the engine its shapes): set-up, not the step.
    EngineStep(engine);
    BareStep(bare);
    for (auto _ : state) {
        g_times.engineStep.push_back(Timed([&] { EngineStep(engine); }));
        g_times.engineRays.push_back(Timed([&] { g_engineHits += EngineRays(); }));
        g_times.bareStep.push_back(Timed([&] { BareStep(bare); }));
        g_times.bareRays.push_back(Timed([&] { g_bareHits += BareRays(bare); }));
    }
}
BENCHMARK(CityStep)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

double MeanMs(const std::vector<double>& v) {
    double sum = 0.0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size()) * 1000.0;
}

// The median of a[i] / b[i], as a percentage over 1.
double MedianOverhead(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    std::sort(ratios.begin(), ratios.end());
    return ratios.empty() ? 0.0 : (ratios[ratios.size() / 2] - 1.0) * 100.0;
}

// ---- Queries after moving casters -----------------------------------------------------------------------
// 10,000 static boxes and 1,000 kinematic casters; each frame every caster moves and casts a ray at once, as
// a crowd of characters does. The engine syncs what moved before each query; bare Bullet places the object
// and updates its box by hand.

constexpr int kCasterGrid = 100;  // 100 x 100 static boxes
constexpr int kCasters = 1000;
constexpr int kCasterFrames = 20;

Vector3 CasterPlace(int caster, int frame) {
    const float angle = static_cast<float>(frame) * 0.05f + static_cast<float>(caster);
    const float cx = static_cast<float>(caster % 40) * 20.0f + 4.0f;
    const float cz = static_cast<float>(caster / 40) * 30.0f + 4.0f;
    return {cx + 2.0f * std::cos(angle), 1.0f, cz + 2.0f * std::sin(angle)};
}

Vector3 StaticBoxPlace(int i) {
    return {static_cast<float>(i % kCasterGrid) * 8.0f, 0.5f, static_cast<float>(i / kCasterGrid) * 8.0f};
}

struct EngineCasters {
    Runtime runtime;
    std::vector<Transform*> casters;
    EngineCasters() {
        Debug::SetConsoleEnabled(false);
        runtime.MakeCurrent();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({400, -0.5f, 400});
        ground->AddComponent<BoxCollider>()->SetSize({1000, 1, 1000});
        for (int i = 0; i < kCasterGrid * kCasterGrid - 1; ++i) {
            GameObject* o = GameObject::Create("Box");
            o->transform()->SetPosition(StaticBoxPlace(i));
            o->AddComponent<BoxCollider>()->SetSize({3, 1, 3});
        }
        for (int i = 0; i < kCasters; ++i) {
            GameObject* o = GameObject::Create("Caster");
            o->transform()->SetPosition(CasterPlace(i, 0));
            auto* capsule = o->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.4f);
            capsule->SetHeight(1.8f);
            o->AddComponent<Rigidbody>()->SetIsKinematic(true);
            casters.push_back(o->transform());
        }
        runtime.Step(kStep);
    }
    int Frame(int frame) {
        int hits = 0;
        RaycastHit hit;
        for (int i = 0; i < kCasters; ++i) {
            const Vector3 p = CasterPlace(i, frame);
            casters[static_cast<size_t>(i)]->SetPosition(p);
            hits += Physics::Raycast(p + Vector3(0.7f, 0, 0), Vector3::down, hit, 10.0f) ? 1 : 0;
        }
        return hits;
    }
};

struct BareCasters {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(500, 0.5f, 500)};
    btBoxShape boxShape{btVector3(1.5f, 0.5f, 1.5f)};
    btCapsuleShape casterShape{0.4f, 1.0f};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> casters;
    BareCasters() {
        world.setForceUpdateAllAabbs(false);
        auto addStatic = [&](btCollisionShape* shape, const Vector3& p) {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(shape);
            object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object->forceActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get());
            statics.push_back(std::move(object));
        };
        addStatic(&groundShape, {400, -0.5f, 400});
        for (int i = 0; i < kCasterGrid * kCasterGrid - 1; ++i)
            addStatic(&boxShape, StaticBoxPlace(i));
        for (int i = 0; i < kCasters; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &casterShape);
            const Vector3 p = CasterPlace(i, 0);
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            world.addRigidBody(body.get());
            casters.push_back(std::move(body));
        }
        world.stepSimulation(kStep, 0);
    }
    ~BareCasters() {
        for (auto& body : casters)
            world.removeRigidBody(body.get());
        for (auto& object : statics)
            world.removeCollisionObject(object.get());
    }
    int Frame(int frame) {
        int hits = 0;
        for (int i = 0; i < kCasters; ++i) {
            const Vector3 p = CasterPlace(i, frame);
            btRigidBody& body = *casters[static_cast<size_t>(i)];
            body.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            world.updateSingleAabb(&body);
            btVector3 from(p.x + 0.7f, p.y, p.z);
            btVector3 to = from + btVector3(0, -10.0f, 0);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            world.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        return hits;
    }
};

std::vector<double> g_casterEngine, g_casterBare;
int g_casterEngineHits = 0, g_casterBareHits = 0;

void MovingCastersQuery(benchmark::State& state) {
    EngineCasters engine;
    BareCasters bare;
    int frame = 1;
    for (auto _ : state) {
        engine.runtime.MakeCurrent();
        g_casterEngine.push_back(Timed([&] { g_casterEngineHits += engine.Frame(frame); }));
        g_casterBare.push_back(Timed([&] { g_casterBareHits += bare.Frame(frame); }));
        ++frame;
    }
}
BENCHMARK(MovingCastersQuery)->Iterations(kCasterFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Times& t = g_times;
    if (t.engineStep.empty())
        return 0;
    std::vector<double> engine, bare;
    for (size_t i = 0; i < t.engineStep.size(); ++i) {
        engine.push_back(t.engineStep[i] + t.engineRays[i]);
        bare.push_back(t.bareStep[i] + t.bareRays[i]);
    }
    std::printf("step:        engine %.3f ms, bare Bullet %.3f ms, overhead %.1f %%\n", MeanMs(t.engineStep),
                MeanMs(t.bareStep), MedianOverhead(t.engineStep, t.bareStep));
    std::printf("%d rays:  engine %.3f ms, bare Bullet %.3f ms, overhead %.1f %%\n", kRays,
                MeanMs(t.engineRays), MeanMs(t.bareRays), MedianOverhead(t.engineRays, t.bareRays));
    std::printf(
        "both:        engine %.3f ms, bare Bullet %.3f ms, overhead %.1f %% (target below 20 %%); hits %d / "
        "%d\n",
        MeanMs(engine), MeanMs(bare), MedianOverhead(engine, bare), g_engineHits, g_bareHits);
    if (!g_casterEngine.empty())
        std::printf(
            "%d casters moved, each casting a ray, among %d boxes: engine %.3f ms, bare Bullet %.3f ms a "
            "frame, overhead %.1f %%; hits %d / %d\n",
            kCasters, kCasterGrid * kCasterGrid, MeanMs(g_casterEngine), MeanMs(g_casterBare),
            MedianOverhead(g_casterEngine, g_casterBare), g_casterEngineHits, g_casterBareHits);
    return 0;
}
