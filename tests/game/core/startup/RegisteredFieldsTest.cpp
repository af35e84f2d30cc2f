// Every field a game type describes can be written in a data file: a field described without a data
// codec makes each template or scene that sets it fail to load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

TEST(RegisteredFieldsTest, EveryDescribedFieldOfAGameTypeLoadsFromData) {
    game::RegisterTypes();
    std::vector<std::string> missing;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All()) {
        if (!type->fullName.starts_with("game::"))
            continue;
        for (const engine::FieldInfo& field : type->fields)
            if (!field.codec)
                missing.push_back(type->fullName + "::" + field.name);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
