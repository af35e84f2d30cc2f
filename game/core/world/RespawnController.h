// RespawnController: drops its object at a random point above a rectangle (x and z from the rectangle,
// height between the two heights) at its first frame and whenever it hits RespawnCollider.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"

namespace game {

class RespawnController : public engine::MonoBehaviour {
public:
    float StartingMinHeight = 20.0f;
    float StartingMaxHeight = 40.0f;
    engine::Rect StartingRange{-5.0f, -5.0f, 10.0f, 10.0f};
    engine::Ref<engine::Collider> RespawnCollider;

    void Start() override { Respawn(); }
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<RespawnController>& t) {
        engine::Field(t, "StartingMinHeight", &RespawnController::StartingMinHeight);
        engine::Field(t, "StartingMaxHeight", &RespawnController::StartingMaxHeight);
        engine::Field(t, "StartingRange", &RespawnController::StartingRange);
        engine::Field(t, "RespawnCollider", &RespawnController::RespawnCollider);
    }

private:
    void Respawn();
};

}  // namespace game
