// takeScreenShot: the key (G) writes a 1280 by 720 screenshot of the main camera, named from the product
// name, the resolution and the preference "number", which counts the screenshots across runs.
#pragma once

#include <string>
#include "engine/core/Behaviour.h"
#include "engine/data/Field.h"
#include "engine/input/KeyCode.h"

namespace game {

class takeScreenShot : public engine::MonoBehaviour {
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    engine::KeyCode key = engine::KeyCode::G;
    std::string resolution;

    void Update() override;

    // The next screenshot's file name.
    std::string FileName() const;

    static void Describe(engine::TypeBuilder<takeScreenShot>& t) {
        engine::Field(t, "key", &takeScreenShot::key);
        engine::Field(t, "resolution", &takeScreenShot::resolution);
    }
};

}  // namespace game
