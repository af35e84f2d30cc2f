/*
 * Turns dents in a vehicle's parts into consequences: a driver thrown out, wheels lost and health
 * reduced. Awake gathers the parts and subscribes OnDeform, and Initialize, which needs the
 * records made there, stores the undamaged body vertices and collider volumes. OnDeform schedules
 * LateDamage, which compares the current mesh and part damage with those stored values. Tanks have
 * a path of their own: contact softens the parts and flattens the box colliders, and the squash
 * trigger drops the wheels and finishes off the vehicle.
 */
#include "game/vehicles/damage/Deformation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "engine/deform/DeformablePart.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/core/health/DamageTypes.h"
#include "game/core/health/Health.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Tags.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/vehicles/damage/CharactersInVehicle.h"
#include "game/vehicles/damage/DeformationController.h"
#include "game/vehicles/damage/DropOff.h"
#include "game/vehicles/hub/VehicleComponents.h"
#include "game/vehicles/tank/TankManager.h"

namespace game {

using engine::Vector3;

namespace {

// What a tank's touch does to the parts.
constexpr float TankHardness = 0.12f;
constexpr float TankRandomFactor = 0.35f;
const Vector3 TankDeformationScale(1.5f, 0.9f, 1.5f);
constexpr float TankDropLimit = 0.02f;
// A dropped wheel's collider keeps this radius.
constexpr float DroppedWheelRadius = 0.001f;
// The side patterns of a box collider seen from a point above the vehicle.
const Vector3 a1(-1, 1, 1), a2(1, 1, 1), a3(1, -1, 1), a4(1, 1, -1);

// Zero stays zero, so an axis exactly square to the tested direction matches none of the patterns
// above.
float Sign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

}  // namespace

// Copies the same thirteen settings that Describe registers, so a new setting has to be added in
// both places. Members of this class not listed here start from their defaults instead of taking
// over the source's values.
Deformation::Deformation(const Deformation& other)
    : VehicleDeformationBase(other),
      applyToHealth(other.applyToHealth),
      healthSensitivity(other.healthSensitivity),
      body(other.body),
      wheelDropLimit(other.wheelDropLimit),
      wheels(other.wheels),
      wheelColliders(other.wheelColliders),
      sitPointAnchorOffset(other.sitPointAnchorOffset),
      sitPointKickOutSensitivity(other.sitPointKickOutSensitivity),
      kickOutRelated(other.kickOutRelated),
      isWreck(other.isWreck),
      canDebug(other.canDebug),
      lateDamageDelay(other.lateDamageDelay),
      damageCoeficient(other.damageCoeficient) {}

void Deformation::Describe(engine::TypeBuilder<Deformation>& t) {
    using Self = Deformation;
    t.Base<VehicleDeformationBase>();
    engine::Field(t, "applyToHealth", &Self::applyToHealth);
    engine::Field(t, "healthSensitivity", &Self::healthSensitivity);
    engine::Field(t, "body", &Self::body);
    engine::Field(t, "wheelDropLimit", &Self::wheelDropLimit);
    engine::Field(t, "wheels", &Self::wheels);
    engine::Field(t, "wheelColliders", &Self::wheelColliders);
    engine::Field(t, "sitPointAnchorOffset", &Self::sitPointAnchorOffset);
    engine::Field(t, "sitPointKickOutSensitivity", &Self::sitPointKickOutSensitivity);
    engine::Field(t, "kickOutRelated", &Self::kickOutRelated);
    engine::Field(t, "isWreck", &Self::isWreck);
    engine::Field(t, "canDebug", &Self::canDebug);
    engine::Field(t, "lateDamageDelay", &Self::lateDamageDelay);
    engine::Field(t, "damageCoeficient", &Self::damageCoeficient);
    // OnDeform schedules this method by its name, so the text here and in Invoke and CancelInvoke
    // must stay the same.
    t.Method("LateDamage", &Self::LateDamage);
}

void Deformation::Awake() {
    if (!isInitializedOnAwake) {
        isInitializedOnAwake = true;
        deformationController = GetComponent<DeformationController>();
        if (deformationController)
            deformableParts = deformationController->GetDeformables();
        // Records are keyed by instance id and try_emplace keeps an existing one, so a part listed
        // twice is weighed only once.
        for (const auto& part : deformableParts)
            if (part)
                deformationsData.try_emplace(part->GetInstanceID(), part.get());
    }
    // A wreck does not subscribe, so its dents schedule no LateDamage. The owner passed with the
    // handler is what OnDisable uses to remove it again.
    if (!isWreck)
        for (const auto& part : deformableParts)
            if (part)
                part->OnDeformed.Add([this](engine::DeformablePart* p) { OnDeform(p); }, this);
    // Replaces whatever limit the data gave: a wheel drops when its body vertex has moved more
    // than 1 unit.
    wheelDropLimit = 1.0f;
    // The data's value is scaled down before use: 1.0 there works as 0.3 in LateDamage.
    healthSensitivity *= 0.3f;
}

void Deformation::OnDisable() {
    if (isWreck)
        return;
    for (const auto& part : deformableParts)
        if (part)
            part->OnDeformed.RemoveOwner(this);
}

void Deformation::Initialize() {
    VehicleDeformationBase::Initialize();
    if (body) {
        engine::MeshFilter* filter = body->GetComponent<engine::MeshFilter>();
        if (!filter)
            filter = body->GetComponentInChildren<engine::MeshFilter>();
        if (filter)
            bodyMesh = filter->mesh();
        if (bodyMesh)
            bodyVertices = bodyMesh->vertices();
    } else {
        engine::Debug::LogError(gameObject()->name() + " body reference is missing");
    }
    // Emptied first, so that a second Initialize does not list the boxes twice.
    parentcolliders.clear();
    childColliders.clear();
    for (auto* box : GetComponents<engine::BoxCollider>())
        parentcolliders.emplace_back(box);
    for (auto* box : GetComponentsInChildren<engine::BoxCollider>(true))
        childColliders.emplace_back(box);
    _rigidbody = GetComponent<engine::Rigidbody>();
    // A wreck needs only the body and the colliders gathered so far; volumes and reference
    // vertices serve LateDamage.
    if (isWreck)
        return;

    for (auto& [uid, record] : deformationsData)
        record.MeasureVolume();
    // Starts as a point at the vehicle's origin, so the box always includes that origin. Colliders
    // reaching over x -1 to 1, y 0.2 to 1.5 and z -2 to 2 around an origin at 0 give y 0 to 1.5
    // and a volume of 2 * 1.5 * 4 = 12. With no collider on the vehicle itself the volume is 0,
    // which LateDamage treats as not measurable.
    myBounds = engine::Bounds(transform()->position(), Vector3::zero);
    for (auto* collider : GetComponents<engine::Collider>()) {
        const engine::Bounds b = collider->bounds();
        myBounds.Encapsulate(b.min());
        myBounds.Encapsulate(b.max());
    }
    const Vector3 size = myBounds.size();
    mainColliderVolume = size.x * size.y * size.z;

    if (!bodyMesh || bodyVertices.empty())
        return;
    if (vehicleComponents && vehicleComponents->sitPoint) {
        // The reference point lies ahead of the seat by the configured offset and half a unit
        // above it; the body vertex nearest to it stands for the driver's space.
        const Vector3 anchor = vehicleComponents->sitPoint->position() +
                               transform()->forward() * sitPointAnchorOffset + transform()->up() * 0.5f;
        closestBodySitVertice_index = NearestBodyVertex(anchor);
        if (closestBodySitVertice_index >= 0)
            closestBodySitVertice_origin = bodyVertices[static_cast<size_t>(closestBodySitVertice_index)];
        if (canDebug) {
            MakeMarker("sitPoint_anchor", anchor);
            if (closestBodySitVertice_index >= 0)
                MakeMarker("sitPoint_closestVertice", BodyVertexWorld(closestBodySitVertice_origin));
        }
    }
    closestBodyWheelVertices_index.clear();
    closestBodyWheelVertices_origin.clear();
    for (const auto& wheel : wheels) {
        // A missing wheel still adds an entry of -1, which keeps these lists in step with wheels:
        // LateDamage passes the same position on to DropWheel.
        int index = -1;
        Vector3 origin;
        if (wheel) {
            const Vector3 w = wheel->transform()->position();
            const Vector3 v = body->transform()->position() - w;
            // v points from the wheel to the body's origin, so subtracting it moves the anchor
            // outward, by 30 percent of the distance plus 0.2. With the body at 0 and the wheel at
            // x 1 the anchor is at 1 + 0.3 + 0.2 = 1.5.
            const Vector3 anchor = w - v * 0.3f - v.normalized() * 0.2f;
            index = NearestBodyVertex(anchor);
            if (index >= 0)
                origin = bodyVertices[static_cast<size_t>(index)];
            if (canDebug) {
                MakeMarker(wheel->name() + "_anchor", anchor);
                if (index >= 0)
                    MakeMarker(wheel->name() + "_closestVertice", BodyVertexWorld(origin));
            }
        }
        closestBodyWheelVertices_index.push_back(index);
        closestBodyWheelVertices_origin.push_back(origin);
    }
}

// Scans all vertices in world space, so the body's scale counts. The result is -1 when there are
// no vertices or none is nearer than 1000 units; on a tie the earlier vertex wins.
int Deformation::NearestBodyVertex(const Vector3& point) const {
    int best = -1;
    float bestDistance = 1000.0f;
    for (size_t i = 0; i < bodyVertices.size(); ++i) {
        const float d = Vector3::Distance(body->transform()->TransformPoint(bodyVertices[i]), point);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Vector3 Deformation::BodyVertexWorld(const Vector3& local) const {
    return body->transform()->TransformPoint(local);
}

void Deformation::MakeMarker(const std::string& name, const Vector3& position) {
    engine::GameObject* marker = engine::GameObject::Create(name);
    marker->transform()->SetParent(body->transform(), false);
    // Set after parenting and in world space, so the marker starts at the given point and then
    // follows the body.
    marker->transform()->SetPosition(position);
}

void Deformation::OnDeform(engine::DeformablePart*) {
    // Recorded now because LateDamage runs after a delay, when the impact may have changed the
    // speed; a thrown driver gets this velocity.
    if (_rigidbody)
        velocityBeforeLastDamage = _rigidbody->velocity();
    // Decided anew at each dent: damage costs health only while someone is driving.
    applyToHealth = vehicleComponents && vehicleComponents->driver;
    // Each dent restarts the delay, so a burst is handled in one pass. With a delay of 0.1 s,
    // dents at 0 and 0.05 s lead to a single pass at 0.15 s.
    CancelInvoke("LateDamage");
    Invoke("LateDamage", lateDamageDelay);
}

// Each list is checked on its own, since they may differ in length. The wheel is hidden and its
// collider shrunk, not destroyed, so dropping the same wheel again changes nothing.
void Deformation::DropWheel(size_t index) {
    if (index < wheels.size() && wheels[index])
        wheels[index]->SetActive(false);
    if (index < wheelColliders.size() && wheelColliders[index])
        wheelColliders[index]->SetRadius(DroppedWheelRadius);
}

void Deformation::LateDamage() {
    const bool withBody = body && bodyMesh;
    // isKickedOut makes this happen once at most.
    if (!isKickedOut && withBody && vehicleComponents && vehicleComponents->driver &&
        closestBodySitVertice_index >= 0) {
        bodyVertices = bodyMesh->vertices();
        const size_t i = static_cast<size_t>(closestBodySitVertice_index);
        const Vector3 now = BodyVertexWorld(bodyVertices[i]);
        // Both points go through the body's present transform, so driving and turning cancel out
        // and only the dent remains, measured in world units.
        const Vector3 then = BodyVertexWorld(closestBodySitVertice_origin);
        if (Vector3::Distance(now, then) > sitPointKickOutSensitivity) {
            for (const auto& part : kickOutRelated)
                if (part && !part->IsDroppedOff())
                    part->Process();
            // Held separately so the ragdoll can still be given its velocity after the hub has let
            // the driver go.
            engine::Ref<engine::Transform> driver = vehicleComponents->driver;
            vehicleComponents->KickOffCurrentDriver(true, true);
            if (driver)
                if (auto* ragdoll = driver->GetComponent<RagdollHelper>())
                    ragdoll->SetRagdollVelocity(velocityBeforeLastDamage);
            isKickedOut = true;
        }
    }
    if (withBody) {
        // Read again here, because the block above may have been skipped and the stored copy would
        // then be out of date.
        bodyVertices = bodyMesh->vertices();
        for (size_t w = 0; w < closestBodyWheelVertices_index.size(); ++w) {
            const int index = closestBodyWheelVertices_index[w];
            if (index < 0)
                continue;
            const Vector3 now = BodyVertexWorld(bodyVertices[static_cast<size_t>(index)]);
            const Vector3 then = BodyVertexWorld(closestBodyWheelVertices_origin[w]);
            if (Vector3::Distance(now, then) > wheelDropLimit)
                DropWheel(w);
        }
    }

    float total = 0.0f;
    const bool measurable = mainColliderVolume > 0.0f;
    if (!measurable && !warnedZeroVolume) {
        // All the vehicle's colliders sit on children: there is nothing to weigh the dents against.
        warnedZeroVolume = true;
        engine::Debug::LogWarning("Vehicle '" + gameObject()->name() +
                                  "' has no collider of its own: its dents cost no health.");
    }
    if (measurable)
        for (const auto& [uid, record] : deformationsData) {
            const engine::DeformablePart* part = record.part.get();
            if (!part || part->structuralDamage() <= 0.0f)
                continue;
            // Each part's damage is weighted by its share of the vehicle's volume. A part of
            // volume 3 on a vehicle of 12 weighs 0.25; with average damage 0.5, sensitivity 0.3
            // and coefficient 0.5 the clamped damage is 0.3, which adds 0.075 to the total.
            total += record.colliderVolume / mainColliderVolume *
                     engine::Mathf::Clamp01(part->averageStructuralDamage() * healthSensitivity /
                                            damageCoeficient);
        }
    totalDamagePercentage = total;
    const float newDamage = total - lastTotalDamagePercentage;
    // Only the increase is charged: with a maximum health of 1000, totals of 0.075 and then 0.1
    // cost 75 and then 25. The stored total moves on even when no health is taken, so dents made
    // without a driver are not charged once someone gets in.
    lastTotalDamagePercentage = total;
    if (applyToHealth && health && newDamage > 0.0f)
        health->ApplyDamage(health->maxHealth * newDamage, DamageTypes::HitByVehicle, nullptr);
}

void Deformation::OnCollisionEnter(const engine::Collision& collision) {
    if (isTankCollision)
        return;
    engine::GameObject* other = collision.gameObject();
    // Other contacts return before the flag is set, so the first touch by a tank still counts.
    if (!other || !CustomUnityExtensions::GetComponentInParents<TankManager>(other))
        return;
    isTankCollision = true;
    for (const auto& part : deformableParts) {
        if (!part)
            continue;
        part->hardness = TankHardness;
        part->randomFactor = TankRandomFactor;
        part->deformationScale = TankDeformationScale;
        if (auto* dropOff = part->GetComponent<DropOff>())
            dropOff->impactLimit = TankDropLimit;
    }
    for (const auto* list : {&parentcolliders, &childColliders})
        for (const auto& box : *list)
            if (box)
                FlattenCollider(box.get());
}

void Deformation::FlattenCollider(engine::BoxCollider* box) {
    const engine::Transform* c = box->transform();
    const Vector3 toTop = (transform()->position() + Vector3::up * 10.0f) - c->position();
    // Holds the signs of the collider's up, forward and right axes towards a point 10 units above
    // the vehicle, telling which way the box is turned. With (1, 1, 1) a height of 1.2 becomes 0.6
    // and the centre drops by 0.2; with (-1, 1, 1) the z size is halved instead. Signs outside the
    // four patterns leave the box as it is.
    const Vector3 pattern(Sign(Vector3::Dot(c->up(), toTop)), Sign(Vector3::Dot(c->forward(), toTop)),
                          Sign(Vector3::Dot(c->right(), toTop)));
    Vector3 size = box->size();
    Vector3 shift = Vector3::zero;
    if (pattern == a1) {
        size.z *= 0.5f;
        shift = {0, 0, -0.2f};
    } else if (pattern == a2) {
        size.y *= 0.5f;
        shift = {0, -0.2f, 0};
    } else if (pattern == a3) {
        size.z *= 0.5f;
        shift = {0, 0, 0.2f};
    } else if (pattern == a4) {
        size.x *= 0.5f;
        shift = {0.2f, 0, 0};
    } else {
        return;
    }
    if (canDebug)
        engine::Debug::Log("Flatten " + box->gameObject()->name());
    box->SetSize(size);
    box->SetCenter(box->center() + shift);
}

void Deformation::OnTriggerEnter(engine::Collider* other) {
    if (isTankSquashAreaCollision || !other)
        return;
    if (other->CompareTag(Tags::ImpactSquashArea)) {
        // From here on every further trigger is ignored, so the squash happens once.
        isTankSquashAreaCollision = true;
        applyToHealth = false;
        // Runs to the longer of the two lists; DropWheel skips positions that one of them lacks.
        for (size_t i = 0; i < std::max(wheels.size(), wheelColliders.size()); ++i)
            DropWheel(i);
        // A wreck only loses its wheels: occupants, doors and health are left alone.
        if (!isWreck) {
            if (charactersInVehicle)
                charactersInVehicle->Kill();
            DestroyDoors();
            if (health)
                health->Squash(false, DamageTypes::TankSquash);
        }
    } else if (other->CompareTag(Tags::Impactor) && applyToHealth) {
        // Cancels the health cost of dents still waiting for LateDamage, whose stored total moves
        // on all the same. The next dent sets the flag again if there is a driver.
        applyToHealth = false;
    }
}

}  // namespace game
