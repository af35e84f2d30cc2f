/*
 * Records the local poses of a group of objects under a snap index and puts them back later. The
 * poses live in the snapData asset, not in this component, so both directions first check that it
 * is set. Applying by name looks up the index and then takes the same path as applying by index.
 */
#include "game/core/snapshots/GroupSnapperScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Field.h"

namespace game {

void GroupSnapperScript::Describe(engine::TypeBuilder<GroupSnapperScript>& t) {
    engine::Field(t, "snapData", &GroupSnapperScript::snapData);
    engine::Field(t, "snappedObjects", &GroupSnapperScript::snappedObjects);
}

bool GroupSnapperScript::HasSnapData() const {
    if (!snapData)
        engine::Debug::LogErrorFormat(
            "Asset 'snapData' of 'game::GroupSnapperScript' on game object with name '{0}' is not set.",
            name());
    return static_cast<bool>(snapData);
}

void GroupSnapperScript::SnapToIndex(int index) {
    if (!HasSnapData())
        return;
    for (SnappedObject& entry : snappedObjects) {
        // An entry whose object is gone is passed over, so the rest of the group is still
        // recorded.
        if (!entry.gameObject)
            continue;
        // Local values keep a snap valid when the parent has moved.
        engine::Transform* t = entry.gameObject->transform();
        snapData->SaveSnap(SnapItem{index, t->localPosition(), t->localRotation()}, entry);
    }
}

void GroupSnapperScript::ApplySnap(int snapIndex, bool) {
    if (!HasSnapData())
        return;
    for (SnappedObject& entry : snappedObjects) {
        if (!entry.gameObject)
            continue;
        SnapGroup* group = nullptr;
        SnapItem item;
        // The order matters: group is null until the first lookup succeeds. An object without this
        // snap keeps its present pose.
        if (!snapData->TryGetBySnappedObject(entry, group) || !group->TryGetByIndex(snapIndex, item))
            continue;
        engine::Transform* t = entry.gameObject->transform();
        t->SetLocalPosition(item.position);
        t->SetLocalRotation(item.rotation);
    }
}

void GroupSnapperScript::ApplySnap(const std::string& snapName, bool registerUndo) {
    if (!HasSnapData())
        return;
    const std::vector<std::string>& names = snapData->snapNames;
    const auto at = std::find(names.begin(), names.end(), snapName);
    if (at == names.end()) {
        engine::Debug::LogErrorFormat("Snap '{0}' was not found.", snapName);
        return;
    }
    // A name's position is its snap index: with {"open", "closed"}, "closed" applies snap 1.
    // Reordering the names would therefore point them at other poses.
    ApplySnap(static_cast<int>(at - names.begin()), registerUndo);
}

}  // namespace game
