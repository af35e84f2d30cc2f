// MagicController: the character's magic attack. It runs the melee module with one magic strike and keeps
// the ordinary attack input away from melee and guns for the 2.8 s the attack takes.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class AdvancedFightController;

class MagicController : public engine::MonoBehaviour {
public:
    static constexpr float MagicDuration = 2.8f;

    void Awake() override;
    void Update() override;

    // Starts a magic attack.
    virtual void Run();
    // A magic attack still runs.
    virtual bool MagicRun() { return action; }

private:
    // Runtime state
    engine::Ref<AdvancedFightController> fightController;
    DurationTimer checkMagicDelayTimer;
    bool action = false;
};

}  // namespace game
