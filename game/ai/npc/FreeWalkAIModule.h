// FreeWalkAIModule: the idle pedestrian, walking from one random point to the next. After an arrival the
// walker falls back to standing with no commander, so the next frame picks a new point.
#pragma once

#include "game/ai/framework/AbstractAIScript.h"

namespace game {

class NavmeshWalker;

class FreeWalkAIModule : public AbstractAIScript {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<FreeWalkAIModule>& t) { t.Base<AbstractAIScript>(); }

private:
    // Collaborators found at creation
    engine::Ref<NavmeshWalker> walker;
};

}  // namespace game
