/*
 * Binds the four fire-control numbers to their data names; HelicopterAI reads them from here at
 * the moment of use and keeps no copies.
 */
#include "game/ai/enemies/HelicopterAIConfig.h"

#include "engine/data/Field.h"

namespace game {

void HelicopterAIConfig::Describe(engine::TypeBuilder<HelicopterAIConfig>& t) {
    engine::Field(t, "maxAimDistance", &HelicopterAIConfig::maxAimDistance);
    engine::Field(t, "maxShootingDuration", &HelicopterAIConfig::maxShootingDuration);
    engine::Field(t, "delayAfterShooting", &HelicopterAIConfig::delayAfterShooting);
    engine::Field(t, "rocketsPerMinute", &HelicopterAIConfig::rocketsPerMinute);
}

}  // namespace game
