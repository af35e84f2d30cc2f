// HelicopterControlDeactivator: the player's helicopter stops answering its controls (flight and tilt) in
// the frame its health reaches zero.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Health;
class HelicopterController;
class TiltController;

class HelicopterControlDeactivator : public engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;
    void Deactive();

    static void Describe(engine::TypeBuilder<HelicopterControlDeactivator>&) {}

private:
    engine::Ref<HelicopterController> controller;
    engine::Ref<TiltController> tiltController;
    engine::Ref<Health> health;
};

}  // namespace game
