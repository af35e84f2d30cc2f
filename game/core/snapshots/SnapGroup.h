// SnapGroup: the recorded poses of one object, keyed by its id, at most one per snap index in the order
// they were first recorded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/core/snapshots/SnapItem.h"

namespace game {

struct SnapGroup {
    std::string tid;
    std::vector<SnapItem> snaps;

    // The hash of tid, computed on first use and kept.
    size_t GetTidHash();
    // Overwrites the snap of the item's index, or appends the item.
    void SaveSnap(const SnapItem& item);
    // The first snap of the index with its position in the list; a zero item, position 0 and false when
    // there is none.
    bool TryGetByIndex(int index, SnapItem& item) const;
    bool TryGetByIndex(int index, SnapItem& item, int& listIndex) const;

    static void Describe(engine::TypeBuilder<SnapGroup>& t);

private:
    std::optional<size_t> tidHash;
};

}  // namespace game
