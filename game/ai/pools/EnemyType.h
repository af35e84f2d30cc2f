// EnemyType: the kinds of pooled humans.
#pragma once

namespace game {

enum class EnemyType { Civil = 0, Police = 1, Rescuer = 2 };

}  // namespace game
