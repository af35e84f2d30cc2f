/*
 * Finds a movement in a catalogue list by its tid and registers the four lists as fields of the
 * asset.
 */
#include "game/player/melee/FightMovementDefinitions.h"

#include "engine/data/Field.h"

namespace game {

// A linear search that returns a pointer into the list itself, so adding to or replacing the list
// invalidates pointers handed out earlier.
FightMovementDefinition* FightMovementDefinitions::Find(std::vector<FightMovementDefinition>& list,
                                                        const std::string& tid) {
    for (FightMovementDefinition& definition : list)
        if (definition.tid == tid)
            return &definition;
    return nullptr;
}

void FightMovementDefinitions::Describe(engine::TypeBuilder<FightMovementDefinitions>& t) {
    t.Base<engine::ScriptableObject>();
    engine::Field(t, "definitions", &FightMovementDefinitions::definitions);
    engine::Field(t, "grabDefinitions", &FightMovementDefinitions::grabDefinitions);
    engine::Field(t, "hitDefinitions", &FightMovementDefinitions::hitDefinitions);
    engine::Field(t, "customHitDefinitions", &FightMovementDefinitions::customHitDefinitions);
}

}  // namespace game
