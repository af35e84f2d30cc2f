// IDamageBlocker: a component beside a Health that may refuse a hit (the magic shield).
#pragma once

namespace game {

class IDamageBlocker {
public:
    virtual ~IDamageBlocker() = default;
    // True refuses the hit.
    virtual bool IsDamageBlocked(float damage) = 0;
};

}  // namespace game
