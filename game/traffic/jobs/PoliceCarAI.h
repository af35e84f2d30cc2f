// PoliceCarAI: an AI police car or police motorbike. Every 5 seconds it looks for a body within 50 metres
// and drives to it with the siren on, stops near it (or after 12 seconds of trying) and lets its officer
// out 3 seconds later. It also stops, sounds the siren and lets the officer out when the player is wanted
// with more than two stars and the car's scanner tracks him; the officer's own duty takes over from there.
#pragma once

#include "game/traffic/jobs/EmergencyCarAI.h"

namespace game {

class AIScanner;
class CrimeManager;

class PoliceCarAI : public EmergencyCarAI {
public:
    static constexpr float FirstSearchDelay = 2.0f;
    static constexpr float SearchInterval = 5.0f;
    static constexpr float StopDistance = 17.0f;
    static constexpr int PursuitStars = 2;

    void CheckDeaths();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<PoliceCarAI>& t);

private:
    // The player has more than two stars and the car's scanner tracks him.
    bool PursuesPlayer() const;

    engine::Ref<AIScanner> scanner;
    engine::Ref<CrimeManager> crimeManager;
};

}  // namespace game
