// IResetable: a component of a pooled or respawned object that returns to its starting state when the
// object is reused.
#pragma once

namespace game {

class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void ResetStates() = 0;
};

}  // namespace game
