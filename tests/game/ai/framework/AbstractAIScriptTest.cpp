// The AI script base finds its body once: the parent of its own object at the first call.
#include <gtest/gtest.h>

#include "game/ai/framework/AbstractAIScript.h"
#include "tests/support/EngineTest.h"

namespace {

class Script : public game::AbstractAIScript {};

class AbstractAIScriptTest : public test_support::EngineTest {};

TEST_F(AbstractAIScriptTest, TheRootIsTheParentAtTheFirstCallAndStays) {
    engine::GameObject* body = Make("Body");
    auto* script = Make("AI", body)->AddComponent<Script>();
    EXPECT_EQ(script->ComponentsRoot(), body);
    script->transform()->SetParent(Make("Other")->transform());
    EXPECT_EQ(script->ComponentsRoot(), body);

    auto* alone = Make("Alone")->AddComponent<Script>();
    EXPECT_EQ(alone->ComponentsRoot(), nullptr);
    alone->transform()->SetParent(body->transform());
    EXPECT_EQ(alone->ComponentsRoot(), nullptr);
}

}  // namespace
