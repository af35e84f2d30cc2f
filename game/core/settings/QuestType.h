/*
 * Tells one-time quests from repeatable ones and pairs each value with the name used for it in
 * data.
 */
#pragma once

#include "engine/data/EnumCodec.h"

namespace game {

enum class QuestType {
    Unrepeatable = 0,  // offered until finished once
    Repeatable = 1,
};

inline engine::EnumNames<QuestType> DescribeEnum(QuestType) {
    return {{QuestType::Unrepeatable, "Unrepeatable"}, {QuestType::Repeatable, "Repeatable"}};
}

}  // namespace game
