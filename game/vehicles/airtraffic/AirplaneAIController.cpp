/*
 * Drives one AI airplane by steering a spline follower. Initialize has to come first, because Run
 * can do nothing without the follower it finds; after that Update corrects pitch and speed each
 * frame until IsFinished, then reports to the route once and cleans up. Pausing only switches the
 * follower off, and Speed reads that switch, so a waiting plane shows no speed or throttle.
 */
#include "game/vehicles/airtraffic/AirplaneAIController.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/vehicles/airtraffic/AirTraffic.h"

namespace game {

void AirplaneAIController::Initialize() {
    follower = GetComponent<engine::SplineFollower>();
    if (!follower)
        return;
    follower->SetEnabled(false);
    // Taken before the first flight, since UpdateVelocity overwrites the follower's speed and the
    // original could not be read back later.
    maxSpeed = follower->speed;
}

void AirplaneAIController::Run(AirTraffic* route, PathFinished finished) {
    path = route;
    pathFinished = std::move(finished);
    isRunning = true;
    engine::Spline* spline = route ? route->GetSpline() : nullptr;
    if (!follower || !spline)
        return;
    follower->SetEnabled(true);
    follower->endBehaviour =
        route->IsLoop() ? engine::SplineEndBehaviour::Loop : engine::SplineEndBehaviour::Clamp;
    follower->SetSpline(spline, 0.0f);
    if (spline->SegmentCount() > 0)
        transform()->SetRotation(spline->ControlPointRotation(0));
}

void AirplaneAIController::Pause(bool isPaused) {
    if (follower)
        follower->SetEnabled(!isPaused);
}

void AirplaneAIController::Clean() {
    path = nullptr;
    pathFinished = nullptr;
    isRunning = false;
}

void AirplaneAIController::SetOrientation(bool value) {
    if (follower)
        follower->orientation = value;
}

float AirplaneAIController::Speed() const {
    return follower && follower->enabled() ? follower->speed : 0.0f;
}

// With a top speed of 40, a speed of 20 gives 0.5 and a speed of 60 is clamped to 1. The zero test
// avoids a division by zero when no follower was found.
float AirplaneAIController::GetThrottle() const {
    return maxSpeed == 0.0f ? 0.0f : engine::Mathf::Clamp01(Speed() / maxSpeed);
}

bool AirplaneAIController::IsFinished() const {
    if (!path)
        return true;
    if (path->IsLoop() || !follower || !follower->spline)
        return false;
    // The last segment must also be flown to its end: with 4 segments that means segment 3 at
    // position 1.
    return follower->CurrentSegment() == follower->spline->SegmentCount() - 1 && follower->Position() >= 1.0f;
}

void AirplaneAIController::Update() {
    if (!isRunning)
        return;
    if (IsFinished()) {
        // The route's handler may clean this plane or remove it; the callback is taken first.
        PathFinished finished = std::move(pathFinished);
        if (finished)
            finished(this);
        Clean();
        return;
    }
    UpdateRotation();
    UpdateVelocity();
}

void AirplaneAIController::UpdateRotation() {
    if (!follower || !follower->spline || follower->CurrentSegment() < 0)
        return;
    const engine::SplineSample& sample = follower->sample();
    const float pitch = follower->spline->GetUserValue(0, sample).x;
    const engine::Vector3 euler = sample.rotation.eulerAngles();
    // Only the pitch is replaced; heading and roll stay those of the spline sample.
    transform()->SetRotation(engine::Quaternion::Euler(pitch, euler.y, euler.z));
}

void AirplaneAIController::UpdateVelocity() {
    if (!follower || !follower->spline || follower->CurrentSegment() < 0)
        return;
    const float factor = follower->spline->GetUserValue(1, follower->sample()).z;
    // A factor of zero or less means top speed, not standstill, so the plane cannot get stuck on
    // such a point. With a top speed of 40, 0.25 gives 10 and 0 gives 40.
    follower->speed = factor > 0.0f ? factor * maxSpeed : maxSpeed;
}

}  // namespace game
