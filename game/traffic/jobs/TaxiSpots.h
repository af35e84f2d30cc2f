// TaxiSpots: the scene's passenger spots and the one the running passenger job points at: first where the
// customer waits, then where he is going (a random spot, or the hospital for an ambulance).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/jobs/TaxiType.h"

namespace game {

class TaxiSpot;

class TaxiSpots : public engine::MonoBehaviour {
public:
    static constexpr float MinimalDistance = 100.0f;

    TaxiSpot* TargetSpot() const { return targetSpot.get(); }
    bool TargetIsDestination() const;
    TaxiSpot* ActivateRandomWaiter(int key, engine::Rigidbody* vehicleRigidbody,
                                   engine::Transform* doorHandle);
    TaxiSpot* ActivateRandomDestination(TaxiType type);
    void ReleaseTarget();
    // A random spot farther than the distance from the player: a few random picks, then every spot in a
    // random order, so that a spot that qualifies is always found; none when no spot qualifies.
    TaxiSpot* GetRandomSpot(float minimalDistace) const;
    const std::vector<engine::Ref<TaxiSpot>>& Spots() const { return spots; }

    void Awake() override;
    void Start() override;

    static void Describe(engine::TypeBuilder<TaxiSpots>& t);

    // Editor-set
    engine::Ref<TaxiSpot> hospitalSpot;

private:
    void DisableTarget();
    bool Qualifies(const TaxiSpot* spot, float minimalDistance) const;

    engine::Ref<TaxiSpot> targetSpot;
    engine::Ref<engine::Transform> player;
    std::vector<engine::Ref<TaxiSpot>> spots;
    int missionKey = -1;
};

}  // namespace game
