// SkateboardCamera: the camera behind a ridden skateboard. It swings behind the board in its direction of
// travel, follows the flight path in the air, looks down the wall during a vert jump, keeps out of walls
// with a sphere cast (never closer than minDistance), and lets the player look around with the camera pad,
// swinging back behind the board when the pad is let go.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Rigidbody;
class TouchPad;
}  // namespace engine

namespace game {

class PivraInputSource;
class PlayerSkateboardController;

class SkateboardCamera : public engine::MonoBehaviour {
public:
    static constexpr float BackWallOffset = 0.05f;
    static constexpr int MaxHits = 15;

    float minDistance = 1.0f;
    float maxDistance = 5.0f;
    float changeDistanceSpeed = 15.0f;
    int mask = ~0;
    float castRadius = 0.3f;
    float yOffset = 0.0f;
    float maxAirYDirection = 0.7f;
    float maxYSpeed = 10.0f;
    float maxSpeed = 20.0f;
    float rotationSpeed = 100.0f;
    engine::Ref<PivraInputSource> inputSource;
    float maxXAngle = 45.0f;
    float minXAngle = -45.0f;

    void ConnectSkateboard(engine::GameObject* skateboard);
    engine::GameObject* Skateboard() const { return target ? target->gameObject() : nullptr; }
    float CurrentDistance() const { return currentDistance; }
    // The distance the camera may stand back from the pivot without entering a wall.
    float FreeDistance();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // One update with the frame time.
    void Follow(float deltaTime);

    static void Describe(engine::TypeBuilder<SkateboardCamera>& t);

private:
    engine::Vector3 Pivot() const;
    void Look(float deltaTime);
    void Head(float deltaTime);

    engine::Ref<engine::GameObject> targetHelper;
    engine::Ref<engine::GameObject> rotator;
    std::array<engine::RaycastHit, MaxHits> hits;
    float currentDistance = 0.0f;
    bool padTouched = false;
    engine::Ref<engine::TouchPad> pad;

    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Collider>> targetColliders;
    engine::Ref<PlayerSkateboardController> skateboardController;
    engine::Ref<engine::Rigidbody> targetRigidbody;
};

}  // namespace game
