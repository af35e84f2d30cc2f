// SpeedParticlesManager: speed streaks around the player when he moves fast: pulled on the rope above
// 35 m/s, or faster than 7 m/s running fast, 15 m/s flying, 12 m/s otherwise off the ground. The streaks
// turn through their parent to face the way he goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CharacterControl;
class FlyController;
class RopeController;

class SpeedParticlesManager : public engine::MonoBehaviour {
public:
    static constexpr float RopeSpeed = 35.0f;
    static constexpr float RunningFastSpeed = 7.0f;
    static constexpr float FlyingSpeed = 15.0f;

    engine::Ref<engine::GameObject> partiklyAir;
    float targetMag = 12.0f;

    bool Shown() const { return partiklyAir && partiklyAir->activeSelf(); }

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<SpeedParticlesManager>& t);

private:
    void Show(bool shown);
    void Point(const engine::Vector3& direction);

    // Collaborators found at creation
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<FlyController> flyController;
    engine::Ref<RopeController> ropeController;
};

}  // namespace game
