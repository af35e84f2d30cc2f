/*
 * Times one direction's beats and glides against the game clock. Begin draws random lengths for
 * both and starts the cycle; CanAddForce and Glide then measure from that start, so Begin has to
 * run before them.
 */
#include "game/player/modules/WingsAnimationSettings.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Random.h"

namespace game {

void WingsAnimationSettings::Describe(engine::TypeBuilder<WingsAnimationSettings>& t) {
    engine::Field(t, "animationDuration", &WingsAnimationSettings::animationDuration);
    engine::Field(t, "animationStartForce", &WingsAnimationSettings::animationStartForce);
    engine::Field(t, "animationEndForce", &WingsAnimationSettings::animationEndForce);
    engine::Field(t, "moveForce", &WingsAnimationSettings::moveForce);
    engine::Field(t, "startGlideTimeMin", &WingsAnimationSettings::startGlideTimeMin);
    engine::Field(t, "startGlideTimeMax", &WingsAnimationSettings::startGlideTimeMax);
    engine::Field(t, "glideDelayMin", &WingsAnimationSettings::glideDelayMin);
    engine::Field(t, "glideDelayMax", &WingsAnimationSettings::glideDelayMax);
}

void WingsAnimationSettings::Begin() {
    glideDelay = engine::Random::Range(glideDelayMin, glideDelayMax);
    startGlideTime = engine::Random::Range(startGlideTimeMin, startGlideTimeMax);
    startTime = engine::Time::time();
    running = true;
}

void WingsAnimationSettings::End() {
    startGlide = 0.0f;
    gliding = false;
    running = false;
    startTime = 0.0f;
}

bool WingsAnimationSettings::CanAddForce() const {
    if (animationDuration <= 0.0f)
        return false;
    const float phase = std::fmod(engine::Time::time() - startTime, animationDuration);
    return animationStartForce <= phase && phase < animationEndForce;
}

bool WingsAnimationSettings::Glide() {
    const float now = engine::Time::time();
    // A finished glide is handled first, because Begin moves startTime and the test below must see
    // the new one. Started at 100 s with startGlideTime 6 and glideDelay 2, it glides from 106 to
    // 108 s and then beats again with fresh random lengths.
    if (gliding && now >= startGlide + glideDelay) {
        Begin();
        gliding = false;
    }
    if (now >= startTime + startGlideTime) {
        if (!gliding) {
            gliding = true;
            startGlide = now;
        }
        return true;
    }
    return gliding;
}

}  // namespace game
