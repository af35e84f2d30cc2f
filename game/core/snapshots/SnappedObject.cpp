/*
 * Describes the entry's two data fields and computes its id hash once; tid must be final before
 * the first GetTidHash call.
 */
#include "game/core/snapshots/SnappedObject.h"

#include <functional>

#include "engine/data/Field.h"

namespace game {

void SnappedObject::Describe(engine::TypeBuilder<SnappedObject>& t) {
    engine::Field(t, "tid", &SnappedObject::tid);
    engine::Field(t, "gameObject", &SnappedObject::gameObject);
}

size_t SnappedObject::GetTidHash() {
    if (!tidHash)
        tidHash = std::hash<std::string>{}(tid);
    return *tidHash;
}

}  // namespace game
