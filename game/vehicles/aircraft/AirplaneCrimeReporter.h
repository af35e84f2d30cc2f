// AirplaneCrimeReporter: on an airplane it is a crime to take: the first boarding raises the wanted level
// past the threshold of numberOfStars (kept within the wanted level's five stars) and lets the spawner
// remove the taken plane far from the player.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace game {

class CrimeManager;

class AirplaneCrimeReporter : public engine::MonoBehaviour {
public:
    static constexpr int MaxStars = 5;

    int numberOfStars = 3;

    bool Armed() const { return armed; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<AirplaneCrimeReporter>& t);

private:
    void OnEnter(engine::Object* sender, const engine::MessageArg& arg);
    void Unsubscribe();

    engine::Ref<CrimeManager> crimeManager;
    bool subscribed = false;
    bool armed = true;
};

}  // namespace game
