/*
 * Turns the propeller by throttle and switches between blades and blurred disc. Awake sorts the
 * renderers into blades and blur, Update derives a blur state from the throttle, and
 * SetActiveModel shows exactly one of the two sides. State 0 means blades; higher states are
 * indices into the blur textures.
 */
#include "game/vehicles/aircraft/AirplanePropellerAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/vehicles/aircraft/IAirplaneController.h"

namespace game {

using engine::Mathf;

void AirplanePropellerAnimator::Describe(engine::TypeBuilder<AirplanePropellerAnimator>& t) {
    using Self = AirplanePropellerAnimator;
    engine::Field(t, "m_PropellorModel", &Self::m_PropellorModel);
    engine::Field(t, "m_PropellorBlur", &Self::m_PropellorBlur);
    engine::Field(t, "m_PropellorBlurTextures", &Self::m_PropellorBlurTextures);
    engine::Field(t, "m_ThrottleBlurStart", &Self::m_ThrottleBlurStart);
    engine::Field(t, "m_ThrottleBlurEnd", &Self::m_ThrottleBlurEnd);
    engine::Field(t, "m_MaxRpm", &Self::m_MaxRpm);
    engine::Field(t, "m_RotateAxis", &Self::m_RotateAxis);
}

void AirplanePropellerAnimator::Awake() {
    m_Plane = GetComponent<IAirplaneController>();
    // Held beside the raw interface pointer to notice when the plane's component is gone.
    m_PlaneComponent = dynamic_cast<engine::Component*>(m_Plane);
    if (m_PropellorBlur)
        m_PropellorBlurRenderer = m_PropellorBlur->GetComponent<engine::Renderer>();
    if (m_PropellorModel) {
        // The blur's renderer may sit below the model as well; it is left out, or hiding the
        // blades would hide the disc too.
        for (engine::Renderer* renderer : m_PropellorModel->GetComponentsInChildren<engine::Renderer>(true))
            if (renderer != m_PropellorBlurRenderer.get())
                m_PropellorModelRenderers.emplace_back(renderer);
        // As a child of the model the disc spins along with it.
        if (m_PropellorBlur)
            m_PropellorBlur->SetParent(m_PropellorModel.get(), true);
    }
    SetActiveModel(true);
}

void AirplanePropellerAnimator::SetActiveModel(bool active) {
    modelShown = active;
    for (const auto& renderer : m_PropellorModelRenderers)
        if (renderer)
            renderer->SetEnabled(active);
    if (m_PropellorBlurRenderer)
        m_PropellorBlurRenderer->SetEnabled(!active);
}

void AirplanePropellerAnimator::Update() {
    if (!m_PlaneComponent || !m_Plane->IsActive()) {
        SetActiveModel(true);
        return;
    }
    const float throttle = m_Plane->GetThrottle();
    if (m_PropellorModel)
        m_PropellorModel->Rotate(m_RotateAxis *
                                 (m_MaxRpm * throttle * engine::Time::deltaTime() * k_RpmToDps));
    // The state steps evenly through the textures between the two throttle limits. With 4 textures
    // and limits 0.25 and 0.5, a throttle of 0.375 gives floor(0.5 * 3) = 1, and 0.5 gives 3. Just
    // past the start the result is still 0, so the blades remain for the first step.
    int state = 0;
    if (throttle > m_ThrottleBlurStart)
        state = static_cast<int>(
            std::floor(Mathf::InverseLerp(m_ThrottleBlurStart, m_ThrottleBlurEnd, throttle) *
                       static_cast<float>(static_cast<int>(m_PropellorBlurTextures.size()) - 1)));
    // Renderers and texture are touched only when the state changes. The initial -1 differs from
    // 0, so the first idle update is carried out.
    if (state == m_PropellorBlurState)
        return;
    m_PropellorBlurState = state;
    if (state == 0) {
        SetActiveModel(true);
        return;
    }
    SetActiveModel(false);
    const auto index = static_cast<std::size_t>(state);
    // The range test keeps the texture lookup inside the list; the disc is then shown with the
    // texture it has.
    if (m_PropellorBlurRenderer && state > 0 && index < m_PropellorBlurTextures.size())
        if (auto material = m_PropellorBlurRenderer->material())
            material->SetMainTexture(m_PropellorBlurTextures[index]);
}

}  // namespace game
