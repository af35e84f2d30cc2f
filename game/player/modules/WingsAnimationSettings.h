// WingsAnimationSettings: the wing-beat rhythm of one flight direction. Force may be added only in a window
// of each beat cycle; after beating for a while the wings glide for a while, then beat again.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace game {

struct WingsAnimationSettings {
    // Seconds of one wing-beat cycle.
    float animationDuration = 1.0f;
    // The part of the cycle (in seconds from its start) in which force may be added.
    float animationStartForce = 0.5f;
    float animationEndForce = 1.0f;
    float moveForce = 1000.0f;
    // Seconds of beating before a glide, and of gliding.
    float startGlideTimeMin = 5.0f;
    float startGlideTimeMax = 8.0f;
    float glideDelayMin = 1.0f;
    float glideDelayMax = 3.0f;

    void Begin();
    void End();
    bool Running() const { return running; }
    bool CanAddForce() const;
    // Whether the wings glide now; starts and ends the glides as their times pass.
    bool Glide();

    static void Describe(engine::TypeBuilder<WingsAnimationSettings>& t);

    // Runtime state
    float glideDelay = 0.0f;
    float startGlideTime = 0.0f;
    float startGlide = 0.0f;
    bool gliding = false;
    float startTime = 0.0f;
    bool running = false;
};

}  // namespace game
