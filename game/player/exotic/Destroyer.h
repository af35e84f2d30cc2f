// Destroyer: makes its object explode (its IExplosion) once its Health reaches zero. It explodes once; a
// health restored above zero arms it again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Health;
class IExplosion;

class Destroyer : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    bool Exploded() const { return exploded; }

    static void Describe(engine::TypeBuilder<Destroyer>&) {}

private:
    // Runtime state
    engine::Ref<Health> health;
    IExplosion* explosion = nullptr;
    engine::Ref<engine::Component> explosionComponent;
    bool exploded = false;
};

}  // namespace game
