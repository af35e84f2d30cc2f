// CharacterRotator: turns the character upright again after a climb. In each physics step it rotates the
// body towards a target orientation around a pivot that stays where it is (a lost wall or a stand-up), or
// flips it head over heels about a sideways axis, pushed down, until it stands on its heading again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace game {

enum class CharacterRotationType { None = 0, LostWall = 1, StandUp = 2, Flip = 3 };

class CharacterRotator : public engine::MonoBehaviour {
public:
    float flipRotationSpeed = 350.0f;
    float standUpRotationSpeed = 350.0f;
    float commonRotationSpeed = 180.0f;
    float flipDownForce = 1000.0f;

    void Awake() override;
    void FixedUpdate() override;

    void StandUp(const engine::Quaternion& targetRotation, engine::Transform* rotationPoint);
    void CommonRotate(const engine::Quaternion& targetRotation, engine::Transform* rotationPoint);
    void Flip(engine::Transform* rotationPoint);
    void Interrupt() { fixingRotation = false; }

    bool FixingRotation() const { return fixingRotation; }
    engine::Transform* RotationPoint() const { return rotationPoint.get(); }
    engine::Quaternion TargetRotation() const { return targetRotation; }
    CharacterRotationType RotationType() const { return rotationType; }
    // The factor on the rotation speed chosen when the rotation started.
    float SpeedCoeff() const { return speedCoeff; }

    static void Describe(engine::TypeBuilder<CharacterRotator>& t);

private:
    void Begin(CharacterRotationType type, engine::Transform* point);

    // Runtime state
    bool fixingRotation = false;
    engine::Ref<engine::Transform> rotationPoint;
    engine::Quaternion targetRotation = engine::Quaternion::identity;
    CharacterRotationType rotationType = CharacterRotationType::None;
    float speedCoeff = 1.0f;
    engine::Vector3 rotationAxis;
    float rotationSpeed = 0.0f;
    engine::Ref<engine::Rigidbody> rigidbody;
};

}  // namespace game
