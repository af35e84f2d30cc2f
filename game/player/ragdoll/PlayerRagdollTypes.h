// Registers the player ragdoll types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterPlayerRagdollTypes();

}  // namespace game
