#include <gtest/gtest.h>

#include <memory>

#include "engine/core/RunStatic.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"

using namespace engine;

namespace {

RunStatic<float> g_lastNoise{-1000.0f};

// What one run leaves in the game's statics and in the shared random numbers does not reach the next run;
// a runtime made inside a run (while another is alive) is part of that run.
TEST(RunStaticTest, EachRunStartsFromTheFirstValuesAndTheSameRandomNumbers) {
    float firstDraw = 0.0f;
    {
        Runtime run;
        EXPECT_FLOAT_EQ(g_lastNoise, -1000.0f);
        g_lastNoise = 12.5f;
        firstDraw = Random::value();
        Random::InitState(99);
        Random::value();
        {
            Runtime inner;
            EXPECT_FLOAT_EQ(g_lastNoise, 12.5f) << "the same run";
        }
        EXPECT_FLOAT_EQ(g_lastNoise, 12.5f);
    }
    Runtime next;
    EXPECT_FLOAT_EQ(g_lastNoise, -1000.0f) << "a new run";
    EXPECT_FLOAT_EQ(Random::value(), firstDraw);
    // Set again in this run, it keeps its value for the run.
    g_lastNoise.get() += 1.0f;
    EXPECT_FLOAT_EQ(g_lastNoise, -999.0f);
}

}  // namespace
