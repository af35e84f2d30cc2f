// HelicopterAIConfig: the gunship's fire-control settings, set per gunship in
// the editor.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class HelicopterAIConfig : public engine::MonoBehaviour {
public:
    // Metres the gun ray reaches.
    float maxAimDistance = 300.0f;
    // Seconds of one burst of the middle gun, and of the pause after it.
    float maxShootingDuration = 3.0f;
    float delayAfterShooting = 2.0f;
    // The average number of rocket pairs a minute while the gun ray hits the
    // player.
    float rocketsPerMinute = 6.0f;

    static void Describe(engine::TypeBuilder<HelicopterAIConfig>& t);
};

}  // namespace game
