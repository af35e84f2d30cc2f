// SnapScriptableObject: the catalogue of recorded poses: a name per snap index and the poses of every
// object by its id. Ids match by the hash of their strings.
#pragma once

#include <string>
#include <vector>

#include "engine/data/ScriptableObject.h"
#include "game/core/snapshots/SnapGroup.h"
#include "game/core/snapshots/SnappedObject.h"

namespace game {

class SnapScriptableObject : public engine::ScriptableObject {
public:
    std::vector<std::string> snapNames = {""};  // the name at position i names snap index i
    std::vector<SnapGroup> groups;

    // The first group whose id matches the entry's; null and false when none does.
    bool TryGetBySnappedObject(SnappedObject& entry, SnapGroup*& group);
    // Saves the item into the entry's group, appending a group for the entry when it has none.
    void SaveSnap(const SnapItem& item, SnappedObject& entry);

    static void Describe(engine::TypeBuilder<SnapScriptableObject>& t);
};

}  // namespace game
