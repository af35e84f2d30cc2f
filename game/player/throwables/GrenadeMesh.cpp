/*
 * Binds the model's throwable type to the data field "grenadeType"; it starts as Unknown.
 */
#include "game/player/throwables/GrenadeMesh.h"

#include "engine/data/Field.h"

namespace game {

void GrenadeMesh::Describe(engine::TypeBuilder<GrenadeMesh>& t) {
    engine::Field(t, "grenadeType", &GrenadeMesh::grenadeType);
}

}  // namespace game
