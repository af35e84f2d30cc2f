// Registers the core snapshots types by name, so that data files can name them.
#pragma once

namespace game {

void RegisterCoreSnapshotsTypes();

}  // namespace game
