/*
 * Polls the player's distance and stars on a timer and gives both circuit objects the same active
 * state.
 */
#include "game/vehicles/aircraft/SplineCircuit.h"

#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/status/CrimeManager.h"

namespace game {

using engine::Vector3;

void SplineCircuit::Describe(engine::TypeBuilder<SplineCircuit>& t) {
    engine::Field(t, "spline", &SplineCircuit::spline);
    engine::Field(t, "vehicle", &SplineCircuit::vehicle);
}

void SplineCircuit::Awake() {
    // Fetched once here; without a CrimeManager IsWanted stays false, whereas a missing player is
    // looked for again at each check.
    crimeManager = ServiceLocator::Get<CrimeManager>();
    FindPlayer();
    // Marks the timer as elapsed, so the first Update checks without waiting.
    checkTimer.FakeDone(CheckInterval);
}

void SplineCircuit::FindPlayer() {
    if (engine::GameObject* player = ServiceLocator::GetGameObject(Tags::Player, false))
        playerTransform = player->transform();
}

void SplineCircuit::Update() {
    if (!checkTimer.Done())
        return;
    checkTimer.Run(CheckInterval);
    // The player may be made after the circuit (the scene's creator makes him on its first frame).
    if (!playerTransform)
        FindPlayer();
    wanted = IsWanted();
    if (spline)
        spline->SetActive(wanted);
    if (vehicle)
        vehicle->SetActive(wanted);
}

bool SplineCircuit::IsWanted() const {
    if (!playerTransform || !crimeManager)
        return false;
    const Vector3 player = playerTransform->position();
    Vector3 circuit = transform()->position();
    // With heights levelled, a circuit 60 m away and 90 m higher counts as 60 m, not 108; exactly
    // 100 m is already out.
    circuit.y = player.y;
    return Vector3::Distance(circuit, player) < WantedDistance && crimeManager->StarCount() >= MinStars;
}

}  // namespace game
