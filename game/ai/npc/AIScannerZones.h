// AIScannerZonesScriptableObject: the distance zones of an NPC's perception, ordered near to far. Each zone
// says whether a new player may be noticed in it, how long a successful check lasts, and whether the view
// cone and a line of sight are needed.
#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/data/ScriptableObject.h"

namespace game {

struct AIScannerZone {
    float maxDistance = 0.0f;
    bool trackNew = false;
    float keepTrackDuration = 0.0f;
    bool use360Angle = false;
    bool useRaycast = false;
    bool useRaycastTracked = false;

    static void Describe(engine::TypeBuilder<AIScannerZone>& t);
};

class AIScannerZonesScriptableObject : public engine::ScriptableObject {
public:
    std::vector<AIScannerZone> zones;

    // The first zone whose maxDistance reaches the distance; none beyond the last.
    const AIScannerZone* GetZone(float distance) const;

    static void Describe(engine::TypeBuilder<AIScannerZonesScriptableObject>& t);
};

}  // namespace game
