/*
 * Moves a body through the air by physics forces while the running flag is set. Run checks the
 * energy, takes gravity away and starts a short initial lift; Control stores the buttons and stick
 * and decides when to land; FixedUpdate turns the stored input into energy use, forces and a turn
 * to the camera's heading. Stop gives back gravity and the old drag. The physics step reuses the
 * last stored input until Control is called again, so the two may run at different rates.
 */
#include "game/player/modules/FlyController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/health/EnergyScript.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/modules/WingsAnimationHandler.h"
#include "game/player/modules/WingsController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

// Seconds of upward push after Run, during which ground contact does not count as a landing.
constexpr float InitialLiftTime = 0.4f;
// The gap between the two limits keeps an exhausted flight from restarting at once: it ends below
// 0.05 and needs more than 0.3 to begin again.
constexpr float StartEnergy = 0.3f;
constexpr float LandEnergy = 0.05f;

}  // namespace

void FlyController::Describe(engine::TypeBuilder<FlyController>& t) {
    engine::Field(t, "flyStyle", &FlyController::flyStyle);
    engine::Field(t, "flyType", &FlyController::flyType);
    engine::Field(t, "upForce", &FlyController::upForce);
    engine::Field(t, "downForce", &FlyController::downForce);
    engine::Field(t, "horizontalForce", &FlyController::horizontalForce);
    engine::Field(t, "drag", &FlyController::drag);
    engine::Field(t, "movingTurnSpeed", &FlyController::movingTurnSpeed);
    engine::Field(t, "stationaryTurnSpeed", &FlyController::stationaryTurnSpeed);
    engine::Field(t, "particleSystems", &FlyController::particleSystems);
    engine::Field(t, "flyAudioSource", &FlyController::flyAudioSource);
}

void FlyController::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* o = gameObject();
    rigidbody = GetComponentSafe<engine::Rigidbody>(o);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    energy = GetComponentSafe<EnergyScript>(o);
    characterRotator = CustomUnityExtensions::GetComponentInChildrenSafe<CharacterRotator>(o);
    // The wings are optional, and the code that uses them is reached only when they are present.
    wingsController = o->GetComponent<WingsController>();
    wingsHandler = o->GetComponent<WingsAnimationHandler>();
    panelsManager = ServiceLocator::Get<PanelsManager>(false);
    if (engine::GameObject* camera = ServiceLocator::GetGameObject(Tags::MainCamera))
        cameraTransform = camera->transform();
    // Taken before any flight changes it, so that Stop can put it back.
    if (rigidbody)
        initialDrag = rigidbody->drag();
}

void FlyController::Start() {
    if (animatorHandler)
        animatorHandler->SetFlyType(flyType);
}

bool FlyController::Runnable() {
    return energy && energy->GetCurrentEnergy() > StartEnergy;
}

void FlyController::PlayEffects(bool play) {
    for (const engine::Ref<engine::ParticleSystem>& effect : particleSystems) {
        if (!effect)
            continue;
        if (play)
            effect->Play();
        else
            effect->Stop();
    }
}

void FlyController::Run() {
    if (!Runnable())
        return;
    running = true;
    smoothInput = engine::Vector2::zero;
    // A zero step moves nothing, so this writes the freshly zeroed stick axes to the animator at
    // once instead of letting the last flight's lean fade out.
    UpdateAnimatorAxes(0.0f);
    if (animatorHandler)
        animatorHandler->SetFly(true);
    if (rigidbody) {
        rigidbody->SetUseGravity(false);
        rigidbody->SetDrag(drag);
    }
    PlayEffects(true);
    liftUpTimer.Run(InitialLiftTime);
    if (panelsManager)
        panelsManager->ShowPanel(PanelType::Flying);
    if (flyAudioSource) {
        flyAudioSource->SetPitch(1.0f);
        flyAudioSource->Play();
    }
}

void FlyController::Stop() {
    if (!running)
        return;
    running = false;
    if (animatorHandler)
        animatorHandler->SetFly(false);
    if (rigidbody) {
        rigidbody->SetUseGravity(true);
        rigidbody->SetDrag(initialDrag);
    }
    // Cleared so that the next flight does not start with the stick and lift of this one.
    liftInput = horizontalInput = verticalInput = 0.0f;
    liftUpTimer.Stop();
    PlayEffects(false);
    // A panel that replaced the flying one during the flight is left open.
    if (panelsManager && panelsManager->CompareActivePanel(PanelType::Flying))
        panelsManager->ShowPanel(PanelType::Game);
    if (flyAudioSource)
        flyAudioSource->Stop();
    if (flyStyle == FlyStyle::Wings && wingsController) {
        SetFwdGlide(false);
        wingsController->DeactivateAll();
    }
}

void FlyController::Control(bool flyPressedDown, bool upPressed, bool downPressed, float horizontal,
                            float vertical) {
    if (!running)
        return;
    // Holding the lift button is not a landing: an explicit lift ends the initial lift, and the body may
    // still be within the ground ray's reach then.
    engine::RaycastHit hit;
    // liftInput still holds the previous call's value here, because this frame's buttons are read
    // further down. Both ground tests must agree before the flight ends.
    const bool landed = !liftUpTimer.InProgress() && liftInput <= 0.0f && characterControl &&
                        characterControl->Grounded() && characterControl->IsGroundedRaw(hit);
    // The Fly press counts only once the animator is in its flying state, so a press during the
    // transition into flight does not end it.
    if ((energy && energy->GetCurrentEnergy() < LandEnergy) ||
        (flyPressedDown && animatorHandler && animatorHandler->FlyState().Running()) || landed) {
        Stop();
        return;
    }
    // Lift wins when both buttons are held.
    if (upPressed) {
        liftInput = UpDownInput = 1.0f;
        pitchTarget = 2.0f;
        pitchRate = 2.0f;
    } else {
        liftInput = UpDownInput = downPressed ? -1.0f : 0.0f;
        // The engine sound rises while there is work to do: from pitch 1 to 2 at 2 per second
        // takes half a second, and falling back at 1.5 per second takes about 0.67 seconds.
        const bool busy =
            std::abs(horizontal) > 0.2f || std::abs(vertical) > 0.2f || liftUpTimer.InProgress();
        pitchTarget = busy ? 2.0f : 1.0f;
        pitchRate = busy ? 2.0f : 1.5f;
    }
    horizontalInput = horizontal;
    verticalInput = vertical;
    const float dt = engine::Time::deltaTime();
    UpdateAnimatorAxes(dt);
    if (flyAudioSource)
        flyAudioSource->SetPitch(Mathf::MoveTowards(flyAudioSource->pitch(), pitchTarget, pitchRate * dt));
}

void FlyController::UpdateAnimatorAxes(float deltaTime) {
    // Two units per second: the stick's axis goes from centre to full in half a second and from -1
    // to 1 in one second.
    const float step = 2.0f * deltaTime;
    smoothInput.x = Mathf::MoveTowards(smoothInput.x, horizontalInput, step);
    smoothInput.y = Mathf::MoveTowards(smoothInput.y, verticalInput, step);
    if (!animatorHandler)
        return;
    // The facade mirrors the three axes onto the wings' animator.
    animatorHandler->SetFlyX(smoothInput.x);
    animatorHandler->SetFlyZ(smoothInput.y);
    animatorHandler->SetFlyY(Mathf::MoveTowards(animatorHandler->FlyY(), UpDownInput, step));
}

void FlyController::SetFwdGlide(bool value) {
    if (wingsHandler)
        wingsHandler->SetFwdGlide(value);
}

// Begins the setting when it does not run yet, ending the others.
void FlyController::Switch(WingsAnimationSettings& setting, bool endOthers) {
    // Leaving a running setting alone lets its beat go on; this is called in each physics step and
    // would otherwise restart it.
    if (setting.Running())
        return;
    SetFwdGlide(false);
    // With endOthers false the setting is not begun: while lifting or descending, the stick's
    // direction starts no beat of its own. The caller must make sure that wingsController exists.
    if (endOthers) {
        wingsController->DeactivateOther(setting);
        setting.Begin();
    }
}

Vector3 FlyController::WingsHorizontal(const Vector3& cameraForward, const Vector3& flatForward,
                                       const Vector3& flatRight, bool lifting) {
    WingsController& wings = *wingsController;
    const float v = verticalInput, x = horizontalInput;
    WingsAnimationSettings* chosen = nullptr;
    // The order of the tests matters for diagonals. With v = 0.5, x = -0.9 picks the left wings
    // but x = -0.5 falls through to the front ones; with v = -0.5, x = -0.5 picks the left wings,
    // and only a stick straight back picks the back ones.
    if (v < 0.0f && x == 0.0f)
        chosen = &wings.backWingsAnimationSettings;
    else if ((x < 0.0f && v <= 0.0f) || (v > 0.0f && x < -0.8f))
        chosen = &wings.leftWingsAnimationSettings;
    else if ((x > 0.0f && v <= 0.0f) || (v > 0.0f && x > 0.8f))
        chosen = &wings.rightWingsAnimationSettings;
    else if (v > 0.0f)
        chosen = &wings.frontWingsAnimationSettings;
    if ((v == 0.0f || (v < 0.0f && x < 0.0f)) && wings.frontWingsAnimationSettings.Running())
        wings.frontWingsAnimationSettings.End();
    if (!chosen)
        return Vector3::zero;
    Switch(*chosen, !lifting);

    if (chosen == &wings.frontWingsAnimationSettings) {
        if (chosen->Glide()) {
            // A gliding front wing gives no push of its own during a lift or descent.
            if (lifting)
                return Vector3::zero;
            SetFwdGlide(true);
            // A glide pushes forward with 40 percent of the stick, while the sideways part stays
            // whole.
            return cameraForward * (0.4f * v) + flatRight * x;
        }
        SetFwdGlide(false);
        return chosen->CanAddForce() ? cameraForward * v + flatRight * x : Vector3::zero;
    }
    // Between power strokes the body gets no push and coasts against its drag.
    if (!chosen->CanAddForce())
        return Vector3::zero;
    if (v > 0.0f)  // left or right while going forward
        return cameraForward * v + flatRight * x;
    // Backward flight uses the level heading: with the camera looking down, a negative push along
    // its forward would also raise the body.
    return flatForward * v + flatRight * x;
}

void FlyController::FixedUpdate() {
    if (!running || !rigidbody)
        return;
    const float dt = engine::Time::fixedDeltaTime();
    const bool mechanic = flyStyle == FlyStyle::Mechanic;
    WingsController* wings = mechanic ? nullptr : wingsController.get();

    // Energy: gliding forward on the front wings is free; wings without their settings cost nothing.
    if (energy) {
        if (mechanic)
            energy->ConsumeFlyEnergy(dt);
        else if (wings && !(wings->frontWingsAnimationSettings.Running() &&
                            wings->frontWingsAnimationSettings.Glide()))
            energy->ConsumeFlyEnergy(dt);
    }

    // A finished initial lift is stopped before the state is read below.
    if (liftUpTimer.Done())
        liftUpTimer.Stop();
    // Pressing lift or descend cuts the initial lift short, so the button's own force takes over
    // in this same step.
    if (liftInput != 0.0f && liftUpTimer.Running())
        liftUpTimer.Stop();
    const bool initialLift = liftUpTimer.InProgress();
    // Without input the step ends here, before the turn at the bottom, so the body keeps its
    // heading while the camera looks around.
    if (liftInput == 0.0f && horizontalInput == 0.0f && verticalInput == 0.0f && !initialLift) {
        if (!wings)
            return;  // hovering, slowed by drag
        // The wings beat idly, rising and sinking with the beat.
        WingsAnimationSettings& idle = wings->idleWingsAnimationSettings;
        Switch(idle, true);
        // The push changes sign with the beat: a moveForce of 200 gives 20 up in the power part
        // and 20 down in the rest.
        rigidbody->AddForce(Vector3::up * ((idle.CanAddForce() ? idle.moveForce : -idle.moveForce) / 10.0f),
                            engine::ForceMode::Force);
        return;
    }

    // Without a camera the body's own axes steer the flight.
    const Vector3 cameraForward = cameraTransform ? cameraTransform->forward() : transform()->forward();
    // A camera looking straight up or down leaves no level part; the turn at the end tests for
    // that zero vector.
    const Vector3 flatForward = Vector3(cameraForward.x, 0.0f, cameraForward.z).normalized();
    const Vector3 cameraRight = cameraTransform ? cameraTransform->right() : transform()->right();
    const Vector3 flatRight = Vector3(cameraRight.x, 0.0f, cameraRight.z).normalized();
    // The initial lift acts like a fully held lift button; otherwise g is 1, 0 or -1.
    const float g = initialLift ? 1.0f : liftInput;
    const bool lifting = g != 0.0f;

    Vector3 h = Vector3::zero;
    // Forward flight follows the camera's pitch, so looking up climbs, while backward flight stays
    // level.
    if (mechanic)
        h = (verticalInput >= 0.0f ? cameraForward : flatForward) * verticalInput +
            flatRight * horizontalInput;
    else if (wings)
        h = WingsHorizontal(cameraForward, flatForward, flatRight, lifting);
    const Vector3 horizontalPush = h * horizontalForce;

    if (mechanic) {
        // With the default forces and no stick, lift gives 100 / 10 = 10 upward and descent gives
        // 200 / 10 = 20 downward.
        rigidbody->AddForce((Vector3::up * g * (g > 0.0f ? upForce : downForce) + horizontalPush) / 10.0f,
                            engine::ForceMode::Force);
    } else if (initialLift) {
        // This push does not wait for a wing beat, and it works without a WingsController.
        rigidbody->AddForce((Vector3::up * g * upForce + horizontalPush) / 10.0f, engine::ForceMode::Force);
    } else if (wings && g > 0.0f) {
        WingsAnimationSettings& up = wings->upWingsAnimationSettings;
        if (wings->frontWingsAnimationSettings.Running())
            wings->frontWingsAnimationSettings.End();
        // The calls above with lifting set begin nothing, so the up beat is started here and the
        // others are ended.
        Switch(up, true);
        // Outside the power part the whole push is left out, its horizontal share included.
        if (up.CanAddForce())
            rigidbody->AddForce((Vector3::up * g * up.moveForce + horizontalPush) / 10.0f,
                                engine::ForceMode::Force);
    } else if (wings) {
        // Descending ends all the wing settings. In level flight g is 0, so the vertical term
        // below vanishes and only the horizontal push remains.
        if (g < 0.0f) {
            SetFwdGlide(false);
            wings->DeactivateAll();
        } else if (wings->upWingsAnimationSettings.Running()) {
            SetFwdGlide(false);
            wings->DeactivateOther(wings->upWingsAnimationSettings);
        }
        // On the scale of every other branch: a tenth of the designed vector (taken whole, a descent with
        // the stick pushed threw the body at ten times the flight's speed).
        rigidbody->AddForce((Vector3::up * g * downForce + horizontalPush) / 10.0f, engine::ForceMode::Force);
    }

    // While the rotator is correcting the body's rotation, this turn stays out of its way.
    if (!(characterRotator && characterRotator->FixingRotation()) && flatForward != Vector3::zero) {
        engine::Transform* t = transform();
        // The limit is in degrees per step and is not scaled by time. The default of 360 exceeds
        // the largest possible turn of 180, so the body faces the heading at once; smaller values
        // spread the turn over several steps.
        t->SetRotation(engine::Quaternion::RotateTowards(
            t->rotation(), engine::Quaternion::LookRotation(flatForward), movingTurnSpeed));
    }
}

}  // namespace game
