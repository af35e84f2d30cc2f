// SplineCircuit: switches a helicopter circuit on and off. The circuit's route object and its helicopter
// (when set) are active only while the wanted level is above two stars and the player is within 100 m of
// the circuit, measured on the ground (his height counts for both). It looks every 8 s, the first time at
// once, so switching lags by up to 8 s.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class CrimeManager;

class SplineCircuit : public engine::MonoBehaviour {
public:
    static constexpr float CheckInterval = 8.0f;
    static constexpr float WantedDistance = 100.0f;
    static constexpr int MinStars = 3;

    // The circuit's route, and the helicopter that flies it (may be empty).
    engine::Ref<engine::GameObject> spline;
    engine::Ref<engine::GameObject> vehicle;

    // Whether the last check switched the circuit on.
    bool Wanted() const { return wanted; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<SplineCircuit>& t);

private:
    void FindPlayer();
    bool IsWanted() const;

    // Runtime state
    engine::Ref<CrimeManager> crimeManager;
    engine::Ref<engine::Transform> playerTransform;
    DurationTimer checkTimer;
    bool wanted = false;
};

}  // namespace game
