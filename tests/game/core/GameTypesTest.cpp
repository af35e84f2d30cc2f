// The registered types as data sees them: every type the game registers (its own and the engine's) can
// have each described field written in a data file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

// A described field without a data codec makes every template or scene that sets it fail to load.
TEST(GameTypes, EveryDescribedFieldCanBeReadFromData) {
    game::RegisterTypes();
    std::vector<std::string> missing;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All())
        for (const engine::FieldInfo& field : type->fields)
            if (!field.codec)
                missing.push_back(type->fullName + "::" + field.name);
    EXPECT_TRUE(missing.empty()) << "without a codec: " << ::testing::PrintToString(missing);
}

}  // namespace
