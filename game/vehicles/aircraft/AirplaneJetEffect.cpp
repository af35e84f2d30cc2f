/*
 * Scales a particle system's start values with the throttle of the airplane above it. Start
 * remembers the authored values as the full-throttle end and applies idle; Update then blends
 * between the two while the plane is active.
 */
#include "game/vehicles/aircraft/AirplaneJetEffect.h"

#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/aircraft/IAirplaneController.h"

namespace game {

using engine::Mathf;

void AirplaneJetEffect::Describe(engine::TypeBuilder<AirplaneJetEffect>& t) {
    engine::Field(t, "minColour", &AirplaneJetEffect::minColour);
}

void AirplaneJetEffect::Start() {
    controller = GetComponentInParent<IAirplaneController>();
    // The interface pointer cannot tell whether its component still exists, so this reference is
    // tested before each use.
    controllerComponent = dynamic_cast<engine::Component*>(controller);
    particles = GetComponent<engine::ParticleSystem>();
    if (!particles)
        return;
    fullLifetime = particles->main().startLifetime;
    fullSize = particles->main().startSize;
    fullColour = particles->main().startColor;
    Apply(0.0f);
}

void AirplaneJetEffect::Update() {
    if (controllerComponent && controller->IsActive())
        Apply(controller->GetThrottle());
}

void AirplaneJetEffect::Apply(float throttle) {
    if (!particles)
        return;
    auto& main = particles->main();
    // At half throttle the lifetime is half of the full value and the size 0.65 of it.
    main.startLifetime = Mathf::Lerp(0.0f, fullLifetime, throttle);
    main.startSize = Mathf::Lerp(0.3f * fullSize, fullSize, throttle);
    main.startColor = engine::Color::Lerp(minColour, fullColour, throttle);
}

}  // namespace game
