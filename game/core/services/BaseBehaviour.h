// BaseBehaviour: a script base with shortcuts to its object's position, forward direction and activation.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class BaseBehaviour : public engine::MonoBehaviour {
public:
    engine::Vector3 Position() const { return transform()->position(); }
    void SetPosition(const engine::Vector3& position) { transform()->SetPosition(position); }
    engine::Vector3 Forward() const { return transform()->forward(); }
    void SetActive(bool value) { gameObject()->SetActive(value); }
};

}  // namespace game
