// SceneBorders: the box that bounds the playable scene (one per game scene, found through the service
// locator); the airplane border checkers test their airplane's position against it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace game {

class SceneBorders : public engine::MonoBehaviour {
public:
    struct Borders {
        engine::Bounds Bounds;
        // The colour of the editor guide.
        engine::Color Color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
        static void Describe(engine::TypeBuilder<Borders>& t);
    };

    Borders borders;

    const engine::Bounds& BorderBounds() const { return borders.Bounds; }

    static void Describe(engine::TypeBuilder<SceneBorders>& t);
};

}  // namespace game
