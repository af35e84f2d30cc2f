// ObjectiveWaypoint: one stop of a drive-to route, placed below the objective.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class ObjectiveWaypoint : public engine::MonoBehaviour {
public:
    void SetActive(bool active) { gameObject()->SetActive(active); }
    engine::Vector3 Position() const { return transform()->position(); }

    static void Describe(engine::TypeBuilder<ObjectiveWaypoint>&) {}
};

}  // namespace game
