// FlyController: energy-driven free flight of the characters that have it, with lift and descend buttons,
// started from the ground or from a glide. Mechanic style: steady thrust (a jet pack, a cape). Wings style:
// thrust only in the power part of each wing beat, timed by the wings' settings; without them the wings
// give only the initial lift. The player's controller starts, stops and feeds it each frame; it applies
// its forces in its own physics step.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/data/EnumCodec.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/core/services/DurationTimer.h"
#include "game/player/motor/ICharacterModule.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerAnimatorHandler;
class CharacterControl;
class CharacterRotator;
class EnergyScript;
class PanelsManager;
class WingsAnimationHandler;
class WingsController;
struct WingsAnimationSettings;

class FlyController : public engine::MonoBehaviour, public ICharacterModule {
public:
    enum class FlyStyle { Mechanic = 0, Wings = 1 };
    friend engine::EnumNames<FlyStyle> DescribeEnum(FlyStyle) {
        return {{FlyStyle::Mechanic, "Mechanic"}, {FlyStyle::Wings, "Wings"}};
    }

    FlyStyle flyStyle = FlyStyle::Mechanic;
    // Written into the animator's "FlyType" at the start: chooses the flying animations.
    float flyType = 0.0f;
    float upForce = 100.0f;
    float downForce = 200.0f;
    float horizontalForce = 200.0f;
    // The body's drag while flying.
    float drag = 1.0f;
    // Degrees per physics step of turning to the camera's heading.
    float movingTurnSpeed = 360.0f;
    float stationaryTurnSpeed = 180.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<engine::AudioSource> flyAudioSource;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void Run() override;
    bool Running() override { return running; }
    void Stop() override;
    // More than 0.3 of the energy.
    virtual bool Runnable();
    // The frame's buttons and stick: a second Fly press lands, up and down lift and descend.
    virtual void Control(bool flyPressedDown, bool upPressed, bool downPressed, float horizontalInput,
                         float verticalInput);

    bool InitialLift() const { return liftUpTimer.InProgress(); }

    static void Describe(engine::TypeBuilder<FlyController>& t);

private:
    void UpdateAnimatorAxes(float deltaTime);
    void SetFwdGlide(bool value);
    void Switch(WingsAnimationSettings& setting, bool endOthers);
    // The horizontal push of the wings style: the wing setting of the stick's direction, while it beats.
    engine::Vector3 WingsHorizontal(const engine::Vector3& cameraForward, const engine::Vector3& flatForward,
                                    const engine::Vector3& flatRight, bool lifting);
    void PlayEffects(bool play);

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<CharacterControl> characterControl;
    engine::Ref<EnergyScript> energy;
    engine::Ref<CharacterRotator> characterRotator;
    engine::Ref<WingsController> wingsController;
    engine::Ref<WingsAnimationHandler> wingsHandler;
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<engine::Transform> cameraTransform;

    // Runtime state
    float initialDrag = 0.0f;
    DurationTimer liftUpTimer{true};
    float liftInput = 0.0f;
    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;
    float UpDownInput = 0.0f;
    engine::Vector2 smoothInput;
    bool running = false;
    float pitchTarget = 1.0f;
    float pitchRate = 1.5f;
};

}  // namespace game
