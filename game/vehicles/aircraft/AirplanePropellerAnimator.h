// AirplanePropellerAnimator: spins an airplane's propeller with the throttle while it flies, and past
// `m_ThrottleBlurStart` shows the blurred disc instead of the blades (its texture stepping through
// `m_PropellorBlurTextures` up to `m_ThrottleBlurEnd`). A parked plane shows its still blades.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Renderer;
class Texture2D;
}  // namespace engine

namespace game {

class IAirplaneController;

class AirplanePropellerAnimator : public engine::MonoBehaviour {
public:
    static constexpr float k_RpmToDps = 60.0f;

    engine::Ref<engine::Transform> m_PropellorModel;
    engine::Ref<engine::Transform> m_PropellorBlur;
    std::vector<std::shared_ptr<engine::Texture2D>> m_PropellorBlurTextures;
    float m_ThrottleBlurStart = 0.25f;
    float m_ThrottleBlurEnd = 0.5f;
    float m_MaxRpm = 2000.0f;
    engine::Vector3 m_RotateAxis{0.0f, 0.0f, 1.0f};

    int BlurState() const { return m_PropellorBlurState; }
    // Whether the blades are drawn (else the blurred disc).
    bool ModelShown() const { return modelShown; }

    void Awake() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AirplanePropellerAnimator>& t);

private:
    void SetActiveModel(bool active);

    // Whatever flies the plane: the flight model or the AI's route follower.
    IAirplaneController* m_Plane = nullptr;
    engine::Ref<engine::Component> m_PlaneComponent;
    // The blades are a pivot's children: every renderer below the model but the blur's.
    std::vector<engine::Ref<engine::Renderer>> m_PropellorModelRenderers;
    engine::Ref<engine::Renderer> m_PropellorBlurRenderer;
    int m_PropellorBlurState = -1;
    bool modelShown = true;
};

}  // namespace game
