// AirTrafficManager: the airport's air traffic. While the player is inside its activation box it flies one
// of its routes (the AirTraffic objects below it) at a time with an AI airplane from a random template:
// the first 5 to 10 s after he enters, the next 30 to 60 s after the last plane was removed. Take-offs,
// landings and loops come first; fly-bys when none of those is ready. Leaving the box removes the plane
// of the running route at once.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/FloatRange.h"

namespace game {

class AirTraffic;

class AirTrafficManager : public engine::MonoBehaviour {
public:
    static constexpr float CHECK_AVAILABILITY_INTERVAL = 5.0f;

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    engine::Bounds activationBounds;
    FloatRange startAfterZoneEnter{5.0f, 10.0f};
    FloatRange nextTrafficStart{30.0f, 60.0f};

    // Stops every route but the fly-bys, removing their planes.
    void StopAllTraffics();
    AirTraffic* ActiveTraffic() const { return activeTraffic.get(); }
    bool IsActive() const { return isActive; }
    const DurationTimer& Timer() const { return timer; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AirTrafficManager>& t);

private:
    void StartTraffic();
    AirTraffic* PickReady(std::vector<engine::Ref<AirTraffic>>& traffics);
    void OnTrafficFinished(AirTraffic* traffic);

    engine::Ref<AirTraffic> activeTraffic;
    std::vector<engine::Ref<AirTraffic>> commonTraffics;
    std::vector<engine::Ref<AirTraffic>> fallbackTraffics;
    DurationTimer timer;
    bool isActive = false;
};

}  // namespace game
