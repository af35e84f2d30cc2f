// StickyRocket: a rocket stuck on a car or a person. Launched, it pushes its target with its thrust (3000
// on cars, 1000 on people), lifting it for half a second after it last pointed up while it rises slower
// than 4 m/s; a person is ragdolled and cannot stand up, a rider is thrown off. The static operations find
// what a ray from the camera may stick a rocket on.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/ragdoll/RagdollTypes.h"

namespace engine {
class Rigidbody;
}

namespace game {

class RagdollHelper;
class VehicleComponents;

class StickyRocket : public engine::MonoBehaviour {
public:
    struct TargetColliderInfo {
        bool isCar = false;
        engine::RaycastHit hit;
        engine::Ref<RagdollHelper> ragdollHelper;
        engine::Ref<VehicleComponents> vehicleComponents;
    };

    static constexpr float LiftTime = 0.5f;
    static constexpr float LiftSpeedLimit = 4.0f;
    static constexpr float BodyPartReach = 1.0f;

    float thrustForceOnHumans = 1000.0f;
    float thrustForceOnCars = 3000.0f;

    bool Launched() const { return launched; }

    static bool CanStickRocket(const engine::Ray& ray, float maxDistance, engine::Vector3& point,
                               engine::Vector3& direction);
    static StickyRocket* TryStickRocket(const engine::Ray& ray, float maxDistance,
                                        const engine::GameObject* prefab);
    static bool GetTargetCollider(const engine::Ray& ray, float maxDistance, TargetColliderInfo& info);
    static engine::Vector3 AdjustDirection(const engine::Vector3& normal);
    static bool IsCar(const VehicleComponents* vehicle);
    static RagdollHelper* GetRagdollHelper(VehicleComponents* vehicle, engine::Transform* hit);

    void Init(engine::Transform* parent, engine::Rigidbody* body, const TargetColliderInfo& info);
    void Launch();
    void EnableTargetRagdoll();

    void FixedUpdate() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<StickyRocket>& t);

private:
    // Runtime state
    engine::Ref<VehicleComponents> vehicleComponents;
    engine::Ref<RagdollHelper> ragdollHelper;
    bool isAttachedToCar = false;
    engine::Ref<engine::Rigidbody> targetRigidbody;
    engine::Vector3 thrustDirection;
    float force = 0.0f;
    float lastThrustUpwardsTime = 0.0f;
    bool launched = false;

    static std::vector<BodyPart> tempBodyParts;
    static std::array<engine::RaycastHit, 100> raycastHits;
};

}  // namespace game
