// LaserEyesController: the player's laser from the eyes (or a hand) toward the aiming point. The eyes
// button holds it on for as long as energy lasts; once energy ran dry it stays off until energy is back
// at 0.2.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class ClimbController;
class EnergyScript;
class Health;
class PlayerAnimatorHandler;
class PlayerController;
class RagdollHelper;
class RopeController;

class LaserEyesController : public engine::MonoBehaviour {
public:
    bool laserFiresFromHand = false;
    // The beam, with its sound on a child.
    engine::Ref<engine::GameObject> laser;
    engine::Ref<engine::GameObject> partiklyObj;

    void Start() override;
    void LateUpdate() override;

    virtual bool Running() { return ociZaply; }
    // Keeps the laser on for this frame.
    void zapniOci();
    void vypniOci();
    void partikly();
    void vypniPartikly();
    // Armed: off by itself only until energy is back.
    bool Armed() const { return min; }

    static void Describe(engine::TypeBuilder<LaserEyesController>& t);

private:
    void FindParts();
    void BlendHand(float weight);

    // Runtime state
    bool ociZaply = false;
    bool min = true;
    bool found = false;
    engine::Ref<engine::GameObject> virtualTarget;
    engine::Ref<Health> health;
    engine::Ref<RagdollHelper> ragdollHelper;
    engine::Ref<EnergyScript> energy;
    engine::Ref<PlayerAnimatorHandler> animator;
    engine::Ref<ClimbController> climbController;
    engine::Ref<RopeController> ropeController;
    engine::Ref<PlayerController> playerController;
};

}  // namespace game
