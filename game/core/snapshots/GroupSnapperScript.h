// GroupSnapperScript: records the local pose of every object of its group under a snap index in its
// catalogue, and puts the group back into a recorded pose by index or by name. The editor calls it; the
// undo flag is for the editor's history and does nothing in the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/snapshots/SnapScriptableObject.h"
#include "game/core/snapshots/SnappedObject.h"

namespace game {

class GroupSnapperScript : public engine::MonoBehaviour {
public:
    engine::Ref<SnapScriptableObject> snapData;
    std::vector<SnappedObject> snappedObjects = std::vector<SnappedObject>(1);

    // Records the current pose of every entry that has an object.
    void SnapToIndex(int index);
    // Moves every entry that has an object and a snap of the index; the others stay.
    void ApplySnap(int snapIndex, bool registerUndo);
    // The index of the first snap of that name; an unknown name is logged and moves nothing.
    void ApplySnap(const std::string& snapName, bool registerUndo);

    static void Describe(engine::TypeBuilder<GroupSnapperScript>& t);

private:
    // False, with an error naming the object, when the catalogue is not set.
    bool HasSnapData() const;
};

}  // namespace game
