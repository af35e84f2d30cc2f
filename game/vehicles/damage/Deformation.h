// Deformation: the consequences of dents at the highest graphics quality. Each dent of a deformable part
// (re)schedules one evaluation 0.3 s later, so that a burst of impacts counts once: a driver is thrown out
// (once per vehicle, with the speed before the crash) when the body vertex near the seat has moved, a wheel
// falls off when the body vertex near it has moved more than a metre, and the vehicle loses health in
// proportion to how much of it is dented, only while somebody drives it. Touching a tank softens the parts
// and flattens the box colliders; a tank's squash area kills the occupants, removes the handles and
// squashes the vehicle.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/damage/DeformationData.h"
#include "game/vehicles/damage/VehicleDeformationBase.h"

namespace engine {
class BoxCollider;
class DeformablePart;
class Mesh;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

class DeformationController;
class DropOff;

class Deformation : public VehicleDeformationBase {
public:
    Deformation() = default;
    // A copy keeps the editor fields and sets itself up when it is created.
    Deformation(const Deformation& other);

    // Editor-set
    bool applyToHealth = true;
    float healthSensitivity = 1.0f;
    engine::Ref<engine::GameObject> body;
    float wheelDropLimit = 0.3f;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;
    float sitPointAnchorOffset = 1.0f;
    float sitPointKickOutSensitivity = 0.1f;
    std::vector<engine::Ref<DropOff>> kickOutRelated;
    bool isWreck = false;
    bool canDebug = false;
    float lateDamageDelay = 0.3f;
    float damageCoeficient = 0.065f;

    void Awake() override;
    void Initialize() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    // The delayed evaluation of the last burst of dents, called by name.
    void LateDamage();

    bool IsKickedOut() const { return isKickedOut; }
    float TotalDamagePercentage() const { return totalDamagePercentage; }
    float MainColliderVolume() const { return mainColliderVolume; }

    static void Describe(engine::TypeBuilder<Deformation>& t);

private:
    void OnDeform(engine::DeformablePart* part);
    void DropWheel(size_t index);
    void FlattenCollider(engine::BoxCollider* box);
    // The body vertex nearest the world point (strictly nearer replaces; from 1,000 m); -1 without any.
    int NearestBodyVertex(const engine::Vector3& point) const;
    engine::Vector3 BodyVertexWorld(const engine::Vector3& local) const;
    void MakeMarker(const std::string& name, const engine::Vector3& position);

    // Runtime state
    engine::Vector3 velocityBeforeLastDamage;
    bool isKickedOut = false;
    engine::Ref<DeformationController> deformationController;
    float mainColliderVolume = 0.0f;
    std::shared_ptr<engine::Mesh> bodyMesh;
    std::vector<engine::Vector3> bodyVertices;
    std::vector<int> closestBodyWheelVertices_index;
    std::vector<engine::Vector3> closestBodyWheelVertices_origin;
    int closestBodySitVertice_index = -1;
    engine::Vector3 closestBodySitVertice_origin;
    float lastTotalDamagePercentage = 0.0f;
    float totalDamagePercentage = 0.0f;
    std::vector<engine::Ref<engine::DeformablePart>> deformableParts;
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool isTankSquashAreaCollision = false;
    std::map<int, DeformationData> deformationsData;
    std::vector<engine::Ref<engine::BoxCollider>> parentcolliders;
    std::vector<engine::Ref<engine::BoxCollider>> childColliders;
    bool isInitializedOnAwake = false;
    bool warnedZeroVolume = false;
    engine::Bounds myBounds;
};

}  // namespace game
