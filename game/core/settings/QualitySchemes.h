#pragma once

#include <vector>

#include "engine/data/ScriptableObject.h"
#include "game/core/settings/QualityScheme.h"

namespace game {

// The quality schemes, index = graphics quality 0 to 3.
class QualitySchemes : public engine::ScriptableObject {
public:
    std::vector<QualityScheme> schemes;

    static void Describe(engine::TypeBuilder<QualitySchemes>& t);
};

}  // namespace game
