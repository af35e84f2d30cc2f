/*
 * Keeps one object's poses in a plain list and finds them by scanning for the snap index. Saving
 * goes through the same lookup, so a repeated index replaces its entry in place: with snaps of
 * indices 0 and 2, saving index 2 rewrites position 1 and the order stays.
 */
#include "game/core/snapshots/SnapGroup.h"

#include <functional>

#include "engine/data/Field.h"

namespace game {

void SnapGroup::Describe(engine::TypeBuilder<SnapGroup>& t) {
    engine::Field(t, "tid", &SnapGroup::tid);
    engine::Field(t, "snaps", &SnapGroup::snaps);
}

size_t SnapGroup::GetTidHash() {
    // The kept hash is not recomputed, so tid must hold its final value before the first call.
    if (!tidHash)
        tidHash = std::hash<std::string>{}(tid);
    return *tidHash;
}

void SnapGroup::SaveSnap(const SnapItem& item) {
    SnapItem existing;
    int at = 0;
    if (TryGetByIndex(item.index, existing, at))
        snaps[static_cast<size_t>(at)] = item;
    else
        snaps.push_back(item);
}

bool SnapGroup::TryGetByIndex(int index, SnapItem& item) const {
    int listIndex = 0;
    return TryGetByIndex(index, item, listIndex);
}

bool SnapGroup::TryGetByIndex(int index, SnapItem& item, int& listIndex) const {
    for (size_t i = 0; i < snaps.size(); ++i) {
        if (snaps[i].index == index) {
            item = snaps[i];
            listIndex = static_cast<int>(i);
            return true;
        }
    }
    item = SnapItem{};
    listIndex = 0;
    return false;
}

}  // namespace game
