// The load and save events of a save entity: callbacks taking the entity, called in subscription order;
// a subscriber whose owner has been destroyed is skipped.
#pragma once

#include "game/core/services/Event.h"

namespace game {

class AbstractSaveEntity;

using EntityEventHandler = Event<AbstractSaveEntity*>;

}  // namespace game
