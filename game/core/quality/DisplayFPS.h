// An on-screen frame counter near the top-right corner, refreshed every `frequency` seconds.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class DisplayFPS : public engine::MonoBehaviour {
public:
    float frequency = 1.0f;  // seconds of game time between refreshes
    std::string fps;         // the text shown
    int FramesPerSec = 0;    // not used

    void Start() override;
    void OnGUI() override;

    static void Describe(engine::TypeBuilder<DisplayFPS>& t);

private:
    engine::IEnumerator CountFrames();
};

}  // namespace game
