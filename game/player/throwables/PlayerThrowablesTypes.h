// Registers the throwables: the hand-held grenade models, the molotov and the sticky rockets.
#pragma once

namespace game {

void RegisterPlayerThrowablesTypes();

}  // namespace game
