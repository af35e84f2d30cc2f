// AmbulanceAI: an AI ambulance. Every 6 seconds it looks for a dead human within 50 metres, drives to him
// with the siren on, stops 18.5 metres from him (or after 12 seconds of trying) and lets its paramedic out
// 3 seconds later; the paramedic's own duty takes over from there.
#pragma once

#include "game/traffic/jobs/EmergencyCarAI.h"

namespace game {

class AmbulanceAI : public EmergencyCarAI {
public:
    static constexpr float SearchInterval = 6.0f;
    static constexpr float StopDistance = 18.5f;

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AmbulanceAI>& t);
};

}  // namespace game
