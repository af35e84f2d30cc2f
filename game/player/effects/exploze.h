// exploze: a scripted blast. When enabled it shakes everything within `radius`: ragdolls cry out, wrecks
// ("zniceny") sound, people ("Casual…", "Rebel…") and vehicles are killed and taken away, and every body is
// blown outwards. Pooled people and traffic go back to their pools rather than being destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace game {

class exploze : public engine::MonoBehaviour {
public:
    float radius = 5.0f;
    float power = 10.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> ragdoly;

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<exploze>& t);

private:
    static bool IsVictim(const engine::GameObject* object);
    static void TakeAway(engine::GameObject* object);
};

}  // namespace game
