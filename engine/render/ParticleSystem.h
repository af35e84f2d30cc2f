// ParticleSystem: emits particles at a steady rate from a cone while playing, moves them under gravity and
// removes them at the end of their lifetime. The simulation is deterministic: a system replays the same
// particles for the same seed and steps. Play, Stop, Pause and Clear act on the systems of the children too
// unless told otherwise. Stopping ends the emission; the particles already out live on unless cleared.
// A system that does not loop stops emitting after `duration` seconds and stops playing when its last
// particle has gone. With the collision module on, particles bounce off the colliders of the layers it
// collides with, and each hit is kept as a collision event until the next step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };
enum class ParticleSystemShapeType { Sphere = 0, Cone = 4 };
EnumNames<ParticleSystemSimulationSpace> DescribeEnum(ParticleSystemSimulationSpace);
EnumNames<ParticleSystemScalingMode> DescribeEnum(ParticleSystemScalingMode);
EnumNames<ParticleSystemShapeType> DescribeEnum(ParticleSystemShapeType);

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
        // Multiplies the world's gravity (9.81 m/s² down).
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        ParticleSystemScalingMode scalingMode = ParticleSystemScalingMode::Local;
        static void Describe(TypeBuilder<MainModule>& t);
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second.
        float rateOverTime = 10.0f;
        static void Describe(TypeBuilder<EmissionModule>& t);
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        // Degrees between the cone's axis (the object's forward) and its side.
        float angle = 25.0f;
        float radius = 1.0f;
        static void Describe(TypeBuilder<ShapeModule>& t);
    };
    struct CollisionModule {
        bool enabled = false;
        // The share of a particle's speed lost at each hit (0..1), and how much of the speed into the
        // surface comes back out of it (0 sticks, 1 bounces fully).
        float dampen = 0.0f;
        float bounce = 1.0f;
        // The share of its start lifetime a particle loses at each hit.
        float lifetimeLoss = 0.0f;
        LayerMask collidesWith{~0u};
        static void Describe(TypeBuilder<CollisionModule>& t);
    };
    // A particle's hit in the last step, in world space.
    struct CollisionEvent {
        Vector3 intersection;
        Vector3 normal;
        Vector3 velocity;  // the particle's velocity when it hit
        Ref<GameObject> other;
    };
    struct Particle {
        // In the simulation space.
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float startSize = 0.0f;
        Color startColor;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }
    CollisionModule& collision() { return collision_; }
    const CollisionModule& collision() const { return collision_; }
    std::uint32_t randomSeed() const { return randomSeed_; }
    void SetRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }

    // Starts (from the beginning) or resumes a paused system. Systems on inactive objects do not play.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle; whether it plays does not change.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_.playing && !state_.paused; }
    bool isPaused() const { return state_.paused; }
    bool isStopped() const { return !state_.playing && !state_.paused; }
    bool isEmitting() const { return isPlaying() && state_.emitting; }
    // Whether it has particles or will make more (its children too, unless told otherwise).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(state_.particles.size()); }
    const std::vector<Particle>& particles() const { return state_.particles; }
    // Seconds into the current cycle of `duration`.
    float time() const { return state_.time; }

    // The hits of the last step on the object's colliders, written to `events` (replacing what it held);
    // returns their number.
    int GetCollisionEvents(const GameObject* other, std::vector<CollisionEvent>& events) const;
    // The number of hits of the last step on anything.
    int GetSafeCollisionEventSize() const { return static_cast<int>(state_.collisions.size()); }

    // One frame of simulation by game time (the render system calls it).
    void Advance(float deltaTime);

    static void Describe(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void Emit(int count);
    // Moves the particle by its velocity over dt, bouncing off what it meets.
    void Move(Particle& p, float dt, bool world);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    CollisionModule collision_;
    std::uint32_t randomSeed_ = 0;

    // Runtime state; a copy starts stopped and empty.
    struct State {
        bool playing = false;
        bool paused = false;
        bool emitting = false;
        float time = 0.0f;
        float delayLeft = 0.0f;
        float toEmit = 0.0f;  // fraction of a particle carried to the next step
        std::vector<Particle> particles;
        std::vector<CollisionEvent> collisions;
        RandomGenerator random;
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };
    State state_;
};

}  // namespace engine
