/*
 * Carries one route through its cycle: Initalize collects the parts, IsReady tells whether a plane
 * may start, Run creates and launches it, and Update later clears it away. The pair isRunning and
 * airplane holds the state: both set in flight, only airplane set while the plane waits to be
 * removed, neither when the route is free. Subclasses hook in through the virtual On methods.
 */
#include "game/vehicles/airtraffic/AirTraffic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/player/character/PlayerModel.h"
#include "game/vehicles/airtraffic/AirplaneAIController.h"
#include "game/vehicles/airtraffic/BoundsValidator.h"

namespace game {

using engine::Vector3;

void AirTraffic::Describe(engine::TypeBuilder<AirTraffic>& t) {
    engine::Field(t, "airplaneDespawnDistance", &AirTraffic::airplaneDespawnDistance);
}

void FlybyAirTraffic::Describe(engine::TypeBuilder<FlybyAirTraffic>& t) {
    // Takes over the base's field description, so airplaneDespawnDistance applies here too.
    t.template Base<AirTraffic>();
}

void AirTraffic::Initalize(Finished finishedCallback) {
    // A repeated call is ignored whole, its callback included.
    if (isInitialized)
        return;
    isInitialized = true;
    layerMask = static_cast<int>(engine::LayerMask::GetMask({"Impact"}).value);
    finished = std::move(finishedCallback);
    spline = GetComponentInChildren<engine::Spline>(true);
    for (BoundsValidator* validator : GetComponentsInChildren<BoundsValidator>(true))
        validators.emplace_back(validator);
    OnInitialize();
}

Vector3 AirTraffic::GetStartPosition() const {
    return spline && spline->SegmentCount() > 0 ? spline->ControlPointPosition(0) : transform()->position();
}

bool AirTraffic::IsReady() {
    // A route without a spline to fly is never ready.
    if (isRunning || airplane || !spline || spline->SegmentCount() == 0)
        return false;
    for (const auto& validator : validators)
        if (validator && !validator->Validate(layerMask))
            return false;
    return true;
}

void AirTraffic::Run(const engine::GameObject* airplaneTemplate) {
    if (!airplaneTemplate)
        return;
    engine::GameObject* plane =
        engine::Instantiate(airplaneTemplate, GetStartPosition(), engine::Quaternion::identity);
    airplane = plane->GetComponent<AirplaneAIController>();
    if (!airplane) {
        engine::Debug::LogError("Air traffic '" + gameObject()->name() + "': the template '" +
                                airplaneTemplate->name() + "' has no AirplaneAIController");
        Destroy(plane);
        return;
    }
    airplane->Initialize();
    plane->SetActive(true);
    // Set before the launch: were the path to finish inside Run, a later assignment would
    // overwrite the false from OnAirplanePathFinished.
    isRunning = true;
    // The callback holds a Ref rather than a bare this, so it can tell if the route is gone when
    // the plane finishes.
    engine::Ref<AirTraffic> self(this);
    airplane->Run(this, [self](AirplaneAIController*) {
        if (self)
            self->OnAirplanePathFinished();
    });
    OnRun();
}

void AirTraffic::Stop(bool force) {
    OnStop();
    isRunning = false;
    if (force && airplane)
        RemoveAirplane();
}

void AirTraffic::RemoveAirplane() {
    airplane->Clean();
    airplane->gameObject()->SetActive(false);
    Destroy(airplane->gameObject());
    // Cleared at once so that IsReady and Update see no plane; callers must have checked it is
    // set, as it is dereferenced above.
    airplane = nullptr;
}

bool AirTraffic::PlayerPosition(Vector3& position) const {
    const PlayerModel* player = ServiceLocator::GetPlayerModel();
    if (!player || !player->Transform())
        return false;
    position = player->Transform()->position();
    return true;
}

bool AirTraffic::PlayerNearPlane(float maxDistance, bool inclusive) const {
    if (maxDistance <= 0.0f)
        return true;
    Vector3 player;
    if (!airplane || !PlayerPosition(player))
        return false;
    const float distance = (player - airplane->transform()->position()).magnitude();
    return inclusive ? distance <= maxDistance : distance < maxDistance;
}

void AirTraffic::TryDespawnAirplane() {
    Vector3 player;
    // Without a player the plane is removed at once; with one, at the default 200, it stays at 150
    // and goes at 200.
    if (PlayerPosition(player) &&
        (player - airplane->transform()->position()).magnitude() < airplaneDespawnDistance)
        return;
    RemoveAirplane();
    // Called after the removal, so the route may already be ready again inside the callback.
    if (finished)
        finished(this);
}

void AirTraffic::Update() {
    if (!isRunning && airplane)
        TryDespawnAirplane();
    OnUpdate(engine::Time::deltaTime());
}

}  // namespace game
