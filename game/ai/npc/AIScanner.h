// AIScanner: an NPC's perception of the player. Stand-in: so far only the player's noise, one game time
// shared by every scanner (the player's gun shots write it); the perception scan itself comes with the
// NPC brains.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"

namespace game {

class AIScanner : public AbstractAIScript {
public:
    // A noise younger than this is heard by the scanners within their hearing distance.
    static constexpr float NoiseHearingTime = 2.0f;

    // The game time of the player's last noise. It starts long before the game's clock, so that no
    // scanner hears a noise in the first seconds of a game.
    static float LastNoiseTime() { return lastNoiseTime; }
    static void SetLastNoiseTime(float time) { lastNoiseTime = time; }

    static void Describe(engine::TypeBuilder<AIScanner>& t) { (void)t; }

private:
    inline static float lastNoiseTime = -1000.0f;
};

}  // namespace game
