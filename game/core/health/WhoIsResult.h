// WhoIsResult: what the collider classifier resolved: the entity's root and the kind that matched, empty
// when nothing matched; skipped (and empty) when the root was already in the caller's used set.
#pragma once

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/health/WhoIsMasks.h"

namespace game {

struct WhoIsResult {
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::GameObject> gameObject;
    const WhoIsItemDefinition* definition = nullptr;
    bool skipped = false;

    bool IsEmpty() const { return !transform; }
    bool Compare(const WhoIsDefinition& other) const { return definition && definition == other.get(); }
    bool Compare(const WhoIsMask& mask) const {
        return definition && std::any_of(mask.begin(), mask.end(),
                                         [this](const WhoIsDefinition& d) { return d.get() == definition; });
    }
};

}  // namespace game
