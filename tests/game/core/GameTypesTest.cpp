// The registered types as data sees them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

// A described field without a data codec makes every template or scene that sets it fail to load.
TEST(GameTypes, EveryDescribedFieldCanBeReadFromData) {
    game::RegisterTypes();
    std::string missing;
    for (const engine::TypeInfo* type : engine::TypeRegistry::Instance().All())
        for (const engine::FieldInfo& field : type->fields)
            if (!field.codec)
                missing += " " + type->fullName + "::" + field.name;
    EXPECT_TRUE(missing.empty()) << "without a codec:" << missing;
}

}  // namespace
