// A far-ground renderer shown only from afar: enabled while the main camera is at least dist_near and less
// than dist_far away horizontally from the centre of its bounds.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

namespace game {

class LODGround : public engine::MonoBehaviour {
public:
    float dist_near = 600.0f;
    float dist_far = 2000000.0f;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<LODGround>& t);

private:
    // Runtime state
    engine::Ref<engine::Renderer> renderer;
    float obj_xpos = 0.0f;
    float obj_zpos = 0.0f;
    float dist_near_quad = 0.0f;
    float dist_far_quad = 0.0f;
};

}  // namespace game
