#include "game/core/quality/LODGround.h"

#include "engine/data/Field.h"

#include "engine/render/Camera.h"
#include "game/core/services/CustomUnityExtensions.h"

namespace game {

void LODGround::Describe(engine::TypeBuilder<LODGround>& t) {
    engine::Field(t, "dist_near", &LODGround::dist_near);
    engine::Field(t, "dist_far", &LODGround::dist_far);
}

void LODGround::Start() {
    renderer = CustomUnityExtensions::GetComponentSafe<engine::Renderer>(this);
    if (!renderer)
        return;
    const engine::Vector3 centre = renderer->bounds().center;
    obj_xpos = centre.x;
    obj_zpos = centre.z;
    dist_near_quad = dist_near * dist_near;
    dist_far_quad = dist_far * dist_far;
}

void LODGround::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!renderer || !camera)
        return;
    const engine::Vector3 eye = camera->transform()->position();
    const float dx = eye.x - obj_xpos;
    const float dz = eye.z - obj_zpos;
    const float distanceQuad = dx * dx + dz * dz;
    renderer->SetEnabled(distanceQuad >= dist_near_quad && distanceQuad < dist_far_quad);
}

}  // namespace game
