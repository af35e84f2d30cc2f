// ITargetManager: whom an AI body is after.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ITargetManager {
public:
    virtual ~ITargetManager() = default;
    // The target, or none.
    virtual engine::GameObject* GetTarget() = 0;
    // The target when it is within weapon range and in line of sight, else none.
    virtual engine::GameObject* GetVisibleTargetInRange() = 0;
};

}  // namespace game
