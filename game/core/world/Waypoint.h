// Waypoint: a marker that is seen in the editor only: its renderer is switched off at its first frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

namespace game {

class Waypoint : public engine::MonoBehaviour {
public:
    void Start() override {
        if (auto* renderer = GetComponent<engine::Renderer>())
            renderer->SetEnabled(false);
    }
};

}  // namespace game
