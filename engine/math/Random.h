#pragma once
// The shared random numbers of the game (one generator for everybody, as on the platform). Each run of the
// game (a new runtime) starts it from StartSeed, so that a run plays the same every time; InitState reseeds
// it (the app seeds it from its options). Code that needs its own sequence keeps a RandomGenerator.
#include <cstdint>

#include "engine/math/RandomGenerator.h"

namespace engine {

class Random {
public:
    Random() = delete;

    static constexpr std::int32_t StartSeed = 1;

    static void InitState(std::int32_t seed) { Generator().InitState(seed); }
    // A float in [0, 1], both ends included.
    static float value() { return Generator().value(); }
    // A float in [min, max], both ends included.
    static float Range(float min, float max) { return Generator().Range(min, max); }
    // An int in [min, max), max excluded; min == max gives min.
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static Vector3 insideUnitSphere() { return Generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Generator().onUnitSphere(); }
    static Vector2 insideUnitCircle() { return Generator().insideUnitCircle(); }
    static Quaternion rotation() { return Generator().rotation(); }
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& items) {
        Generator().Shuffle(items);
    }
    template <std::ranges::random_access_range R>
    static auto Element(R& items) {
        return Generator().Element(items);
    }

    // The shared generator behind the functions above.
    static RandomGenerator& Generator();
};

}  // namespace engine
