/*
 * Finds an object's group by comparing kept id hashes and files poses under it, creating the group
 * on the first save. The lookup hands out a pointer into the groups vector, which holds only until
 * groups are added or removed.
 */
#include "game/core/snapshots/SnapScriptableObject.h"

#include "engine/data/Field.h"

namespace game {

void SnapScriptableObject::Describe(engine::TypeBuilder<SnapScriptableObject>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "snapNames", &SnapScriptableObject::snapNames);
    engine::Field(t, "groups", &SnapScriptableObject::groups);
}

bool SnapScriptableObject::TryGetBySnappedObject(SnappedObject& entry, SnapGroup*& group) {
    const size_t hash = entry.GetTidHash();
    for (SnapGroup& candidate : groups) {
        if (candidate.GetTidHash() == hash) {
            group = &candidate;
            return true;
        }
    }
    group = nullptr;
    return false;
}

void SnapScriptableObject::SaveSnap(const SnapItem& item, SnappedObject& entry) {
    SnapGroup* group = nullptr;
    if (!TryGetBySnappedObject(entry, group)) {
        groups.emplace_back();
        // The id is set before anything asks the new group for its hash, which is computed once
        // and kept.
        groups.back().tid = entry.tid;
        group = &groups.back();
    }
    group->SaveSnap(item);
}

}  // namespace game
