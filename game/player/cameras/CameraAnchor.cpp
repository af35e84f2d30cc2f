#include "game/player/cameras/CameraAnchor.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/ai/spawners/PlayerRespawner.h"
#include "game/core/services/ServiceLocator.h"

namespace game {

namespace {
constexpr float MaxRemainDistance = 1.0f;
}

void CameraAnchor::Set(engine::Transform* newTarget, const engine::Vector3& newOffset) {
    engine::Transform* oldTarget = target.get();
    if (oldTarget && engine::IsAlive(newTarget) && (oldTarget != newTarget || offset != newOffset)) {
        if (respawned) {
            remainDistance = engine::Vector3::zero;
            respawned = false;
        } else {
            const engine::Vector3 oldPoint = oldTarget->position() + offset;
            const engine::Vector3 newPoint = newTarget->position() + newOffset;
            remainDistance = engine::Vector3::ClampMagnitude(oldPoint - newPoint, MaxRemainDistance);
        }
    }
    target = newTarget;
    offset = newOffset;
    Place();
}

void CameraAnchor::TeleportToTarget() {
    remainDistance = engine::Vector3::zero;
    Place();
}

void CameraAnchor::Awake() {
    respawner = ServiceLocator::Get<PlayerRespawner>(false);
    if (respawner)
        respawner->AfterRespawn.Add(this, &CameraAnchor::OnAfterRespawn);
    Place();
}

void CameraAnchor::FixedUpdate() {
    Place();
}

void CameraAnchor::Update() {
    remainDistance = engine::Vector3::MoveTowards(remainDistance, engine::Vector3::zero,
                                                  transitionSpeed * engine::Time::deltaTime());
    Place();
}

void CameraAnchor::LateUpdate() {
    Place();
}

void CameraAnchor::OnDestroy() {
    if (respawner)
        respawner->AfterRespawn.Remove(this, &CameraAnchor::OnAfterRespawn);
}

void CameraAnchor::Place() {
    if (engine::Transform* t = target.get())
        transform()->SetPosition(t->position() + offset + remainDistance);
}

void CameraAnchor::OnAfterRespawn() {
    respawned = true;
    remainDistance = engine::Vector3::zero;
}

void CameraAnchor::Describe(engine::TypeBuilder<CameraAnchor>& t) {
    engine::Field(t, "transitionSpeed", &CameraAnchor::transitionSpeed);
}

}  // namespace game
