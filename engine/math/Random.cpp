#include "engine/math/Random.h"

namespace engine {

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(StartSeed);
    return generator;
}

}  // namespace engine
