// RotateObject: the same spinner as Rotate under its own name.
#pragma once

#include "game/core/world/Rotate.h"

namespace game {

class RotateObject : public Rotate {
public:
    static void Describe(engine::TypeBuilder<RotateObject>& t) { t.Base<Rotate>(); }
};

}  // namespace game
