/*
 * Runs one scan per interval that refreshes two separate results: whether the player is tracked
 * and whether the target can be shot. Tracking is a deadline, trackedUntil: a heard noise or a
 * passed zone check moves it, and a failed check just lets it run out. Distance zones and the view
 * cone are measured to the player, while hearing and the line of sight use GetTarget, which may be
 * someone else.
 */
#include "game/ai/npc/AIScanner.h"

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "game/ai/framework/ITargetManager.h"
#include "game/ai/npc/AIScannerZones.h"
#include "game/core/health/WhoIs.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/vehicles/hub/VehicleComponents.h"

namespace game {

using engine::Vector3;

void AIScanner::Describe(engine::TypeBuilder<AIScanner>& t) {
    t.Base<AbstractAIScript>();
    engine::Field(t, "interval", &AIScanner::interval);
    engine::Field(t, "maxAngle", &AIScanner::maxAngle);
    engine::Field(t, "hearDistance", &AIScanner::hearDistance);
    engine::Field(t, "zones", &AIScanner::zones);
    engine::Field(t, "raycastOrigin", &AIScanner::raycastOrigin);
}

// Copies the editor-set values only; tracking, the timer and the target manager start at their
// defaults. A new editor-set field must be added here as well as in Describe.
AIScanner::AIScanner(const AIScanner& other)
    : AbstractAIScript(other),
      interval(other.interval),
      maxAngle(other.maxAngle),
      hearDistance(other.hearDistance),
      zones(other.zones),
      raycastOrigin(other.raycastOrigin) {}

void AIScanner::Awake() {
    if (auto* manager = gameObject()->GetComponent<ITargetManager>()) {
        targetManager = manager;
        // The raw interface pointer cannot show that its component has gone, so the same object is
        // also held as a component Ref, and GetTarget tests both before calling it.
        targetManagerComponent = dynamic_cast<engine::Component*>(manager);
    }
}

void AIScanner::Start() {
    checkTimer.FakeDone(interval);
}

void AIScanner::SetTrackShootable(bool value) {
    trackShootable = value;
    // Scan writes shootable only while trackShootable is on, so an old true would otherwise
    // remain.
    if (!value)
        shootable = false;
}

engine::GameObject* AIScanner::Player() const {
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    return model ? model->GameObject() : nullptr;
}

engine::GameObject* AIScanner::GetTarget() {
    if (targetManager && targetManagerComponent)
        if (engine::GameObject* target = targetManager->GetTarget())
            return target;
    return Player();
}

bool AIScanner::CheckAngle() {
    engine::GameObject* player = Player();
    engine::GameObject* root = ComponentsRoot();
    if (!player || !root)
        return false;
    const Vector3 to = player->transform()->position() - root->transform()->position();
    // The limit applies to either side of forward: a maxAngle of 30 gives a cone 60 degrees wide.
    return Vector3::Angle(root->transform()->forward(), to) <= maxAngle;
}

bool AIScanner::Hit(bool& vehicleHit) {
    vehicleHit = false;
    engine::GameObject* target = GetTarget();
    engine::GameObject* root = ComponentsRoot();
    if (!target || !root)
        return false;
    PlayerModel* model = ServiceLocator::GetPlayerModel();
    PlayerMonitor* monitor = model ? model->PlayerMonitor() : nullptr;
    VehicleComponents* vehicle = monitor && monitor->SittingInVehicle() ? monitor->GetVehicle() : nullptr;
    const Vector3 rootPosition = root->transform()->position();
    const Vector3 dir = (target->transform()->position() - rootPosition).normalized();
    // The line starts half a unit towards the target and at a raised height. With the root at (0,
    // 0, 0), the target at (0, 0, 10) and no raycastOrigin, it starts at (0, 1.6, 0.5), or at (0,
    // 2, 0.5) when the player sits in a vehicle.
    const Vector3 origin = raycastOrigin
                               ? raycastOrigin->position()
                               : rootPosition + (vehicle ? Vector3::up * 2.0f : raycastOffset) + dir * 0.5f;
    Vector3 end = target->transform()->position();
    // Only the player's end point is raised; another target is aimed at by its own position.
    if (model && target == model->GameObject())
        end += vehicle ? Vector3::up : raycastOffset;
    engine::RaycastHit hit;
    // A line that meets nothing counts as not clear, since success needs a collider that WhoIs
    // recognises.
    if (!engine::Physics::Linecast(origin, end, hit, LineOfSightMask))
        return false;
    const WhoIsResult result = WhoIs::Resolve(hit.collider(), WhoIs::Masks().AIScanner());
    if (result.IsEmpty())
        return false;
    if (vehicle && result.Compare(WhoIs::Masks().AllVehicles()) &&
        result.gameObject.get() == vehicle->gameObject())
        vehicleHit = true;
    return true;
}

void AIScanner::UpdateByOtherScanner(const AIScanner& otherScanner) {
    // The later deadline wins, so sharing can lengthen a track but never shorten it.
    if (otherScanner.hasTrackToPlayer && otherScanner.trackedUntil > trackedUntil) {
        hasTrackToPlayer = true;
        trackedUntil = otherScanner.trackedUntil;
    }
}

void AIScanner::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(interval);
    Scan();
}

void AIScanner::Scan() {
    engine::GameObject* root = ComponentsRoot();
    engine::GameObject* target = GetTarget();
    engine::GameObject* player = Player();
    if (!root || !target)
        return;
    const float now = engine::Time::time();
    const Vector3 rootPosition = root->transform()->position();
    const float d = Vector3::Distance(rootPosition, target->transform()->position());

    bool hasHit = false;
    bool hit = false;
    if (trackShootable) {
        bool vehicleHit = false;
        // Done before the hearing and zone checks, because those can return early and shootable
        // must still be refreshed in each scan.
        hit = Hit(vehicleHit);
        hasHit = true;
        shootable = hit && !vehicleHit;
    }
    // Hearing needs neither a zone, a view cone nor a line of sight. At time 10 a noise made at
    // 8.5 is still heard, since 8.5 >= 8, and tracking then lasts until 14.
    if (d < hearDistance && lastNoiseTime.get() >= now - NoiseHearingTime) {
        trackedUntil = now + HeardTrackDuration;
        hasTrackToPlayer = true;
        return;
    }
    hasTrackToPlayer = trackedUntil >= now;
    if (!player || !zones)
        return;
    const AIScannerZone* zone =
        zones->GetZone(Vector3::Distance(rootPosition, player->transform()->position()));
    if (!zone)
        return;
    bool needsLine = false;
    if (hasTrackToPlayer) {
        // A player already tracked skips trackNew and the view cone, so a zone that cannot start a
        // track can still extend one.
        needsLine = zone->useRaycastTracked;
    } else {
        if (!zone->trackNew)
            return;
        if (!zone->use360Angle && !CheckAngle())
            return;
        needsLine = zone->useRaycast;
    }
    if (needsLine) {
        // Reuses the result of the shootable check, so a scan casts at most one line.
        if (!hasHit) {
            bool vehicleHit = false;
            hit = Hit(vehicleHit);
        }
        // hasTrackToPlayer keeps the value set from the deadline above, so losing sight does not
        // end a track at once.
        if (!hit)
            return;
    }
    trackedUntil = now + zone->keepTrackDuration;
    hasTrackToPlayer = true;
}

}  // namespace game
