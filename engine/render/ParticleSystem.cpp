#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
const Vector3 kGravity(0.0f, -9.81f, 0.0f);
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren)
        return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren)) {
        if (!s->gameObject()->activeInHierarchy())
            continue;
        State& st = s->state_;
        if (st.paused) {
            st.paused = false;
            if (st.playing)
                continue;
        }
        if (st.playing)
            continue;
        st.playing = true;
        st.emitting = true;
        st.time = 0.0f;
        st.toEmit = 0.0f;
        st.delayLeft = s->main_.startDelay;
        st.random.InitState(static_cast<std::int32_t>(s->randomSeed_));
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    for (ParticleSystem* s : Targets(withChildren)) {
        State& st = s->state_;
        st.playing = false;
        st.paused = false;
        st.emitting = false;
        st.time = 0.0f;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            st.particles.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren))
        s->state_.paused = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren))
        s->state_.particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return s.state_.playing || !s.state_.particles.empty(); };
    if (!withChildren)
        return alive(*this);
    for (const ParticleSystem* s : GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*s))
            return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
    const float tanAngle = std::tan(std::clamp(shape_.angle, 0.0f, 90.0f) * Mathf::Deg2Rad);
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(state_.particles.size()) >= main_.maxParticles)
            return;
        Vector3 position = Vector3::zero;
        Vector3 direction = Vector3::forward;
        if (shape_.enabled) {
            if (shape_.shapeType == ParticleSystemShapeType::Sphere) {
                direction = state_.random.onUnitSphere();
                position = direction * shape_.radius * std::sqrt(state_.random.value());
            } else {
                // A point of the base disc, leaving along the cone's side through it.
                const Vector2 disc = state_.random.insideUnitCircle();
                position = Vector3(disc.x, disc.y, 0.0f) * shape_.radius;
                direction = Vector3(disc.x * tanAngle, disc.y * tanAngle, 1.0f).normalized();
            }
        }
        Particle p;
        p.position = world ? transform()->TransformPoint(position) : position;
        p.velocity = (world ? transform()->TransformDirection(direction) : direction) * main_.startSpeed;
        p.startLifetime = main_.startLifetime;
        p.remainingLifetime = main_.startLifetime;
        p.startSize = main_.startSize;
        p.startColor = main_.startColor;
        if (p.remainingLifetime > 0.0f)
            state_.particles.push_back(p);
    }
}

int ParticleSystem::GetCollisionEvents(const GameObject* other, std::vector<CollisionEvent>& events) const {
    events.clear();
    if (!other)
        return 0;
    for (const CollisionEvent& e : state_.collisions)
        if (e.other.get() == other)
            events.push_back(e);
    return static_cast<int>(events.size());
}

void ParticleSystem::Move(Particle& p, float dt, bool world) {
    const Vector3 step = p.velocity * dt;
    if (!collision_.enabled) {
        p.position += step;
        return;
    }
    const Vector3 from = world ? p.position : transform()->TransformPoint(p.position);
    const Vector3 stepWorld = world ? step : transform()->TransformVector(step);
    const float length = stepWorld.magnitude();
    // A millimetre beyond the step, so that a particle whose step ends on a surface meets it now rather than
    // starting its next step inside it (a ray does not see what it starts in).
    RaycastHit hit;
    if (length <= 1e-6f ||
        !Physics::Raycast(from, stepWorld / length, hit, length + 1e-3f,
                          static_cast<int>(collision_.collidesWith.value), QueryTriggerInteraction::Ignore)) {
        p.position += step;
        return;
    }
    const Vector3 velocity = world ? p.velocity : transform()->TransformVector(p.velocity);
    state_.collisions.push_back({hit.point(), hit.normal(), velocity, hit.collider()->gameObject()});
    // Reflected off the surface, the part into it scaled by the bounce, the whole by what dampening leaves.
    const Vector3 n = hit.normal();
    const float into = Vector3::Dot(velocity, n);
    Vector3 after = velocity - n * (into * (1.0f + collision_.bounce));
    after *= 1.0f - std::clamp(collision_.dampen, 0.0f, 1.0f);
    const Vector3 at = hit.point() + n * 1e-3f;
    p.position = world ? at : transform()->InverseTransformPoint(at);
    p.velocity = world ? after : transform()->InverseTransformVector(after);
    p.remainingLifetime -= collision_.lifetimeLoss * p.startLifetime;
}

void ParticleSystem::Advance(float deltaTime) {
    State& st = state_;
    if (st.paused)
        return;
    const float dt = deltaTime * std::max(0.0f, main_.simulationSpeed);
    if (dt <= 0.0f)
        return;

    // Move and age what is out.
    st.collisions.clear();
    if (!st.particles.empty()) {
        const bool world = main_.simulationSpace == ParticleSystemSimulationSpace::World;
        Vector3 gravity = kGravity * main_.gravityModifier;
        if (!world)
            gravity = transform()->InverseTransformDirection(gravity);
        for (Particle& p : st.particles) {
            p.remainingLifetime -= dt;
            p.velocity += gravity * dt;
            Move(p, dt, world);
        }
        // A microsecond of slack, so that steps adding up to a lifetime end it despite rounding.
        std::erase_if(st.particles, [](const Particle& p) { return p.remainingLifetime <= 1e-6f; });
    }
    if (!st.playing)
        return;

    // Emit for the part of the step after the start delay and, without looping, before the end.
    float emitTime = dt;
    if (st.delayLeft > 0.0f) {
        const float wait = std::min(st.delayLeft, emitTime);
        st.delayLeft -= wait;
        emitTime -= wait;
    }
    if (st.emitting && emitTime > 0.0f) {
        const float duration = std::max(main_.duration, 0.05f);
        if (!main_.loop)
            emitTime = std::min(emitTime, duration - st.time);
        if (emission_.enabled && emitTime > 0.0f) {
            st.toEmit += emission_.rateOverTime * emitTime;
            // A hair of slack so that steps summing to a whole second give whole particles despite rounding.
            const int count = static_cast<int>(std::floor(st.toEmit + 1e-4f));
            st.toEmit = std::max(0.0f, st.toEmit - static_cast<float>(count));
            Emit(count);
        }
        st.time += std::max(0.0f, emitTime);
        if (st.time >= duration) {
            if (main_.loop) {
                st.time = std::fmod(st.time, duration);
            } else {
                st.time = duration;
                st.emitting = false;
            }
        }
    }
    if (!st.emitting && st.particles.empty()) {
        st.playing = false;
        st.time = 0.0f;
    }
}

void ParticleSystem::OnEnable() {
    RenderSystemOf(*this).Add(this);
    if (main_.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    RenderSystemOf(*this).Remove(this);
}

EnumNames<ParticleSystemSimulationSpace> DescribeEnum(ParticleSystemSimulationSpace) {
    return {{ParticleSystemSimulationSpace::Local, "Local"}, {ParticleSystemSimulationSpace::World, "World"}};
}

EnumNames<ParticleSystemScalingMode> DescribeEnum(ParticleSystemScalingMode) {
    return {{ParticleSystemScalingMode::Hierarchy, "Hierarchy"},
            {ParticleSystemScalingMode::Local, "Local"},
            {ParticleSystemScalingMode::Shape, "Shape"}};
}

EnumNames<ParticleSystemShapeType> DescribeEnum(ParticleSystemShapeType) {
    return {{ParticleSystemShapeType::Sphere, "Sphere"}, {ParticleSystemShapeType::Cone, "Cone"}};
}

void ParticleSystem::CollisionModule::Describe(TypeBuilder<CollisionModule>& t) {
    Field(t, "enabled", &CollisionModule::enabled);
    Field(t, "dampen", &CollisionModule::dampen);
    Field(t, "bounce", &CollisionModule::bounce);
    Field(t, "lifetimeLoss", &CollisionModule::lifetimeLoss);
    Field(t, "collidesWith", &CollisionModule::collidesWith);
}

void ParticleSystem::MainModule::Describe(TypeBuilder<MainModule>& t) {
    Field(t, "duration", &MainModule::duration);
    Field(t, "loop", &MainModule::loop);
    Field(t, "startDelay", &MainModule::startDelay);
    Field(t, "startLifetime", &MainModule::startLifetime);
    Field(t, "startSpeed", &MainModule::startSpeed);
    Field(t, "startSize", &MainModule::startSize);
    Field(t, "startColor", &MainModule::startColor);
    Field(t, "gravityModifier", &MainModule::gravityModifier);
    Field(t, "simulationSpeed", &MainModule::simulationSpeed);
    Field(t, "playOnAwake", &MainModule::playOnAwake);
    Field(t, "maxParticles", &MainModule::maxParticles);
    Field(t, "simulationSpace", &MainModule::simulationSpace);
    Field(t, "scalingMode", &MainModule::scalingMode);
}

void ParticleSystem::EmissionModule::Describe(TypeBuilder<EmissionModule>& t) {
    Field(t, "enabled", &EmissionModule::enabled);
    Field(t, "rateOverTime", &EmissionModule::rateOverTime);
}

void ParticleSystem::ShapeModule::Describe(TypeBuilder<ShapeModule>& t) {
    Field(t, "enabled", &ShapeModule::enabled);
    Field(t, "shapeType", &ShapeModule::shapeType);
    Field(t, "angle", &ShapeModule::angle);
    Field(t, "radius", &ShapeModule::radius);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    // The modules are nested records of their own.
    Field(t, "main", &ParticleSystem::main_);
    Field(t, "emission", &ParticleSystem::emission_);
    Field(t, "shape", &ParticleSystem::shape_);
    Field(t, "collision", &ParticleSystem::collision_);
    Field(t, "randomSeed", &ParticleSystem::randomSeed_);
}

}  // namespace engine
