// ObjectSpawner: a showcase's spawner marker; no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ObjectSpawner : public engine::MonoBehaviour {};

}  // namespace game
