/*
 * Turns player input into character actions and arbitrates between the modes that can own the
 * body. Awake collects the sibling components and subscribes to driver, navigator and ragdoll
 * events; OnDestroy undoes the subscriptions. Update latches the jump, then offers input to
 * vehicles, melee, grenades, climbing, gliding, rope and flight in that order, asking Mode() again
 * along the way because an earlier step may have changed it. FixedUpdate moves the body and
 * consumes the latched jump. Strafe blends get their targets in FixedUpdate but advance in Update.
 */
#include "game/player/motor/PlayerController.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/touch/TouchInput.h"
#include "game/core/health/Health.h"
#include "game/core/input/InputUtils.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/Layers.h"
#include "game/gameplay/interaction/InteractiveObject.h"
#include "game/player/character/PlayerMonitor.h"
#include "game/player/character/PlayerNavigator.h"
#include "game/player/melee/AdvancedFightController.h"
#include "game/player/melee/HitHandler.h"
#include "game/player/modules/ClimbController.h"
#include "game/player/modules/FlyController.h"
#include "game/player/modules/GlideController.h"
#include "game/player/modules/RopeController.h"
#include "game/player/motor/CharacterControl.h"
#include "game/player/motor/CharacterModesHandler.h"
#include "game/player/motor/CharacterRotator.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/powers/LaserEyesController.h"
#include "game/player/powers/MagicController.h"
#include "game/player/powers/MagicShield.h"
#include "game/player/ragdoll/RagdollHelper.h"
#include "game/player/weapons/GrenadeThrowController.h"
#include "game/player/weapons/ShotController.h"
#include "game/player/weapons/WeaponInventory.h"
#include "game/vehicles/drivers/AirplaneDriver.h"
#include "game/vehicles/drivers/BicycleDriver.h"
#include "game/vehicles/drivers/BikeDriver.h"
#include "game/vehicles/drivers/CarDriver.h"
#include "game/vehicles/drivers/GyroboardDriver.h"
#include "game/vehicles/drivers/HelicopterDriver.h"
#include "game/vehicles/drivers/MechDriver.h"
#include "game/vehicles/drivers/SkateboardDriver.h"
#include "game/vehicles/drivers/TankDriver.h"

namespace game {

using engine::Vector3;

namespace {

// A missing component counts as not running, so call sites need no null check of their own.
template <typename T>
bool Runs(const engine::Ref<T>& part) {
    return part && part->Running();
}
// Calls Stop on an idle component too, so it suits parts that accept a repeated Stop. The jump
// code, for one, may stop an already stopped climb several frames in a row.
template <typename T>
void Stop(const engine::Ref<T>& part) {
    if (part)
        part->Stop();
}
// For places where Stop should be reached only if a run is really in progress.
template <typename T>
void StopIfRunning(const engine::Ref<T>& part) {
    if (Runs(part))
        part->Stop();
}

}  // namespace

// The strings are the names the fields are registered under, so renaming a C++ member does not
// rename its field. Component references are left out because Awake looks them up.
void PlayerController::Describe(engine::TypeBuilder<PlayerController>& t) {
    engine::Field(t, "kickEnabled", &PlayerController::kickEnabled);
    engine::Field(t, "controlled", &PlayerController::controlled);
}

// Both lookup styles can leave a reference empty as far as the rest of the class is concerned, so
// every later use tests it first.
void PlayerController::Awake() {
    using CustomUnityExtensions::GetComponentSafe;
    engine::GameObject* o = gameObject();
    rigidbody = GetComponentSafe<engine::Rigidbody>(o);
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(o);
    characterControl = GetComponentSafe<CharacterControl>(o);
    modesHandler = GetComponentSafe<CharacterModesHandler>(o);
    health = GetComponentSafe<Health>(o);
    hitHandler = GetComponentSafe<HitHandler>(o);
    navigator = GetComponentSafe<PlayerNavigator>(o);
    bikeDriver = GetComponentSafe<BikeDriver>(o);
    carDriver = GetComponentSafe<CarDriver>(o);
    bicycleDriver = GetComponentSafe<BicycleDriver>(o);
    gyroboardDriver = GetComponentSafe<GyroboardDriver>(o);
    skateboardDriver = GetComponentSafe<SkateboardDriver>(o);
    helicopterDriver = GetComponentSafe<HelicopterDriver>(o);
    tankDriver = GetComponentSafe<TankDriver>(o);
    mechDriver = GetComponentSafe<MechDriver>(o);
    airplaneDriver = GetComponentSafe<AirplaneDriver>(o);
    fightController = GetComponentSafe<AdvancedFightController>(o);
    shotController = GetComponentSafe<ShotController>(o);
    grenadeController = GetComponentSafe<GrenadeThrowController>(o);
    glideController = GetComponentSafe<GlideController>(o);
    weaponInvetory = GetComponentSafe<WeaponInventory>(o);
    ragdollHelper = GetComponentSafe<RagdollHelper>(o);
    climbController = o->GetComponent<ClimbController>();
    ropeController = o->GetComponent<RopeController>();
    flyController = o->GetComponent<FlyController>();
    laserEyesController = o->GetComponent<LaserEyesController>();
    magicController = o->GetComponent<MagicController>();
    magicShield = o->GetComponent<MagicShield>();
    characterRotator = o->GetComponent<CharacterRotator>();
    playerMonitor = o->GetComponent<PlayerMonitor>();

    // Hooking each driver means that melee, guns, grenades, climb and rope are shut down whichever
    // vehicle starts. A new driver must be added here, in OnDestroy, in DriverOf and in
    // TryRunVehicle.
    for (AbstractVehicleDriver* d : std::initializer_list<AbstractVehicleDriver*>{
             bikeDriver, carDriver, bicycleDriver, gyroboardDriver, skateboardDriver, helicopterDriver,
             tankDriver, mechDriver, airplaneDriver})
        if (d)
            d->BeforeRun.Add(this, &PlayerController::BeforeVehicleControllerStart);
    if (navigator)
        navigator->OnReachTargetHandle.Add(this, &PlayerController::OnReachTargetHandle);
    if (ragdollHelper)
        ragdollHelper->OnRaggdolled.Add(this, &PlayerController::OnRaggdolled);

    // There may be no main camera yet; CameraAxes looks again when the transform is missing.
    if (engine::Camera* camera = engine::Camera::main())
        cameraTransform = camera->transform();
    // Remembers the resting height of the capsule's centre, which the jump code returns to. It
    // must be read before a jump moves the centre, or the raised height would become the resting
    // one.
    capsuleCollider = o->GetComponent<engine::CapsuleCollider>();
    if (capsuleCollider)
        colPosition = capsuleCollider->center().y;
}

// Removes the same object and method pairs that Awake added, so that no driver, navigator or
// ragdoll event calls into a destroyed controller.
void PlayerController::OnDestroy() {
    for (AbstractVehicleDriver* d : std::initializer_list<AbstractVehicleDriver*>{
             bikeDriver, carDriver, bicycleDriver, gyroboardDriver, skateboardDriver, helicopterDriver,
             tankDriver, mechDriver, airplaneDriver})
        if (d)
            d->BeforeRun.Remove(this, &PlayerController::BeforeVehicleControllerStart);
    if (navigator)
        navigator->OnReachTargetHandle.Remove(this, &PlayerController::OnReachTargetHandle);
    if (ragdollHelper)
        ragdollHelper->OnRaggdolled.Remove(this, &PlayerController::OnRaggdolled);
}

// Asks the handler afresh on each call, whereas runningMode is a snapshot from the start of
// Update.
CharacterMode PlayerController::Mode() {
    return modesHandler ? modesHandler->GetRunningMode() : CharacterMode::Default;
}

// A missing component never takes control away. FixedUpdate has its own, looser test that ignores
// the hit handler.
bool PlayerController::Controlled() {
    return !(health && health->Dead()) && !(ragdollHelper && ragdollHelper->Ragdolled()) &&
           !(hitHandler && hitHandler->Running()) && controlled;
}

// Answers from the runningMode snapshot, so a mode change later in the same frame shows up after
// the next Update begins.
bool PlayerController::UseVehicle() const {
    switch (runningMode) {
        case CharacterMode::Car:
        case CharacterMode::Bike:
        case CharacterMode::Bicycle:
        case CharacterMode::Gyroboard:
        case CharacterMode::Skateboard:
        case CharacterMode::Helicopter:
        case CharacterMode::Tank:
        case CharacterMode::Mech:
            return true;
        default:
            return false;
    }
}

// Null means there is no driver to stop, either because the mode is not a vehicle or because the
// component is missing. The vehicle button relies on this to choose between getting out and
// getting in.
AbstractVehicleDriver* PlayerController::DriverOf(CharacterMode mode) const {
    switch (mode) {
        case CharacterMode::Car:
            return carDriver;
        case CharacterMode::Bike:
            return bikeDriver;
        case CharacterMode::Bicycle:
            return bicycleDriver;
        case CharacterMode::Gyroboard:
            return gyroboardDriver;
        case CharacterMode::Skateboard:
            return skateboardDriver;
        case CharacterMode::Helicopter:
            return helicopterDriver;
        case CharacterMode::Tank:
            return tankDriver;
        case CharacterMode::Mech:
            return mechDriver;
        case CharacterMode::Airplane:
            return airplaneDriver;
        default:
            return nullptr;
    }
}

// The list order is the priority when several vehicles are within reach: the bike is tried first
// and the tank last.
bool PlayerController::TryRunVehicle(bool useTargetTrigger) {
    for (AbstractVehicleDriver* d : std::initializer_list<AbstractVehicleDriver*>{
             bikeDriver, carDriver, bicycleDriver, gyroboardDriver, skateboardDriver, helicopterDriver,
             mechDriver, airplaneDriver, tankDriver}) {
        if (!d)
            continue;
        d->Run(false, useTargetTrigger, false);
        // Success is read from Running(), not from Run(). Without this check one request could
        // start a second driver on top of the first.
        if (d->Running())
            return true;
    }
    return false;
}

// The navigator's enabled flag doubles as the sign that it is walking the character. FixedUpdate
// then leaves Move alone so that two sources do not steer the body.
bool PlayerController::NavigatorWalking() const {
    return navigator && navigator->enabled();
}

void PlayerController::CameraAxes(Vector3& forward, Vector3& right) {
    if (!cameraTransform)
        if (engine::Camera* camera = engine::Camera::main())
            cameraTransform = camera->transform();
    // Without a camera the world axes are used, so the stick still works.
    const Vector3 f = cameraTransform ? cameraTransform->forward() : Vector3::forward;
    // Dropping y and normalizing keeps camera pitch out of the walking speed. A camera pitched 60
    // degrees down has a forward of about (0, -0.87, 0.5), which flattens to (0, 0, 0.5) and
    // becomes (0, 0, 1).
    forward = Vector3(f.x, 0.0f, f.z).normalized();
    right = cameraTransform ? cameraTransform->right() : Vector3::right;
}

void PlayerController::Update() {
    const bool ctl = Controlled();
    runningMode = Mode();

    // The jump latch and the capsule that follows the jump animation.
    if (ctl && !jump)
        jump = InputUtils::Jump.IsDown();
    // The latch outlives the frame of the press until FixedUpdate passes it to Move, so a press in
    // a frame without a physics step is not lost.
    if (jump) {
        Stop(climbController);
        heightJumpBool = true;
    }
    // A separate flag is needed because the latch is cleared in a physics step, while the capsule
    // has to follow the animation beyond that.
    if (heightJumpBool)
        JumpCapsuleAdjustment();

    // The vehicle button: out of the vehicle in use, else into one within reach or a walk to a sensed car.
    if (ctl && InputUtils::Vehicle.IsDown()) {
        // The else branch makes one press do one thing: getting out cannot be followed by getting
        // in again in the same frame.
        if (AbstractVehicleDriver* driver = DriverOf(runningMode)) {
            driver->Stop();
        } else if (!TryRunVehicle(false) && navigator) {
            // The second half of this request comes later, when the navigator reports its arrival
            // to OnReachTargetHandle.
            navigator->NavigateToVehicle();
        }
    }

    // The shield masks inputs one by one instead of clearing ctl, so the jump, vehicle and grenade
    // buttons still respond while movement is blocked.
    const bool blocked = magicShield && magicShield->IsMovementBlocked();
    bool magicDown = ctl && InputUtils::Magic.IsDown();
    bool attackHeld = ctl && InputUtils::Attack.IsPressed();
    bool kickHeld = kickEnabled && ctl && InputUtils::Kick.IsPressed();
    bool attackDown = ctl && InputUtils::Attack.IsDown();
    if (blocked)
        magicDown = attackHeld = kickHeld = attackDown = false;

    if (attackHeld || magicDown) {
        // On foot either button opens melee mode, but in flight only the magic press does: holding
        // attack while flying starts nothing here.
        const CharacterMode mode = Mode();
        if (fightController && (mode == CharacterMode::Default || (mode == CharacterMode::Fly && magicDown)))
            fightController->Run();
    }

    // Runnable() is asked before anything is stopped, so a throw that cannot happen does not
    // interrupt shooting or melee.
    if (ctl && InputUtils::Grenade.IsDown() && grenadeController && grenadeController->Runnable()) {
        const CharacterMode mode = Mode();
        if (mode == CharacterMode::Default || mode == CharacterMode::AdvancedFight ||
            mode == CharacterMode::Gun || mode == CharacterMode::Fly) {
            Stop(shotController);
            Stop(fightController);
            grenadeController->Run();
        }
    }

    float h = ctl ? engine::TouchInput::GetAxis("HorizontalJoystick") : 0.0f;
    float v = ctl ? engine::TouchInput::GetAxis("VerticalJoystick") : 0.0f;
    if (blocked)
        h = v = 0.0f;
    Vector3 right;
    CameraAxes(cameraForward, right);
    // Here move is in the character's own space, so z tells how far the stick points where the
    // character faces. FixedUpdate reuses the field for a world-space direction, so its meaning
    // depends on which method ran last.
    move = transform()->InverseTransformDirection(cameraForward * v + right * h);

    // A climb starts with the stick pushed towards a wall.
    {
        const CharacterMode mode = Mode();
        // Full stick at 45 degrees to the facing direction gives about 0.71 and just passes;
        // exactly 0.7 does not.
        if (climbController && move.z > 0.7f) {
            const bool onFoot = (mode == CharacterMode::Default || mode == CharacterMode::Gun) &&
                                characterControl && characterControl->Grounded();
            if ((onFoot || mode == CharacterMode::Fly) && climbController->HittingWall()) {
                // The owner of the current mode has to let go before the climb takes over. Both
                // tests use the mode read above, so stopping one owner does not affect the other
                // test.
                if (mode == CharacterMode::Gun)
                    Stop(shotController);
                if (mode == CharacterMode::Fly)
                    Stop(flyController);
                climbController->Run();
            }
        }
    }

    bool ropeDown = ropeController && ctl && InputUtils::Rope.IsDown();
    bool flyDown = flyController && ctl && InputUtils::Fly.IsDown();
    if (blocked)
        ropeDown = flyDown = false;
    // Rope and flight start below only from Glide or Default, so a climb, gun or fight must
    // release the mode first.
    if (ropeDown || flyDown) {
        if (climbController)
            climbController->FastStop();
        Stop(shotController);
        Stop(fightController);
    }

    {
        const CharacterMode mode = Mode();
        if (mode == CharacterMode::Climb && animatorHandler)
            animatorHandler->SetOnGround(true);
        // Gliding has no button: it begins as soon as its controller reports that it can run in
        // one of these modes.
        if ((mode == CharacterMode::Default || mode == CharacterMode::AdvancedFight ||
             mode == CharacterMode::Gun) &&
            glideController && glideController->Runnable()) {
            Stop(shotController);
            Stop(fightController);
            glideController->Run();
        }
    }

    if (ropeController) {
        const CharacterMode mode = Mode();
        engine::RaycastHit hit;
        // The target search comes last in the condition, so it is made only for a press in a
        // suitable mode. It fills hit, which Run then needs.
        if (ropeDown && (mode == CharacterMode::Glide || mode == CharacterMode::Default) &&
            ropeController->TryFindTargetPosition(hit)) {
            Stop(glideController);
            ropeController->Run(hit);
        }
    }

    if (flyController) {
        // The mode is read again after the rope step. If both buttons were pressed and the rope
        // took the mode, flight does not start as well.
        const CharacterMode mode = Mode();
        if (flyDown && (mode == CharacterMode::Glide || mode == CharacterMode::Default) &&
            flyController->Runnable()) {
            Stop(glideController);
            flyController->Run();
        }
    }

    if (characterControl) {
        const bool block = (rigidbody && rigidbody->isKinematic()) || Runs(ropeController) ||
                           Runs(flyController) || Runs(climbController);
        // Recomputed in every Update, so nothing has to lift the block explicitly when a climb,
        // flight, rope or roll ends.
        characterControl->SetBlockRotation(
            block || (animatorHandler && animatorHandler->RollFromGlideState().RunningNowOrNext()));
    }

    if (ropeController) {
        const bool climbEnabled = climbController && climbController->Runnable();
        RopeControlResult result = ropeController->Control(ropeDown, climbEnabled);
        engine::Collider* hitCollider = result.hit.collider();
        // A rope that arrives on a climbable surface leads straight into a climb at the hit point.
        // Runnable() is asked again because Control may have changed the situation, and the
        // collider is null when nothing was hit.
        if (climbController && result.targetReached && climbController->Runnable() && hitCollider &&
            hitCollider->gameObject()->layer() == Layers::Climbable)
            climbController->RunForced(result.hit);
    }

    if (flyController) {
        // Mind the names: down is the held descend button, while flyDown is the press of the fly
        // button itself.
        bool up = ctl && InputUtils::FlyUp.IsPressed();
        bool down = ctl && InputUtils::FlyDown.IsPressed();
        if (blocked)
            up = down = false;
        flyController->Control(flyDown, up, down, h, v);
    }

    // In the frame of a magic press, melee and guns get no Control call, so attack input is
    // ignored. MagicRun() keeps them out for as long as it reports a cast.
    bool magicStarted = false;
    if (magicController && magicDown) {
        magicController->Run();
        magicStarted = true;
    }
    if (!magicStarted && !(magicController && magicController->MagicRun())) {
        if (fightController)
            fightController->Control(attackHeld, attackDown, false);
        if (shotController)
            shotController->Control(attackHeld, attackDown);
    }

    // Comes after the fight's Run and Control, so a fight started earlier in this frame is ended
    // too.
    if (laserEyesController && laserEyesController->Running())
        StopIfRunning(fightController);

    if (navigator) {
        const bool runFastHeld = ctl && InputUtils::RunFast.IsPressed();
        // The player's own input, or a fall, cancels the automatic walk. The vehicle button is
        // absent because it is what starts that walk.
        if (h != 0.0f || v != 0.0f || ropeDown || flyDown || kickHeld || attackHeld || runFastHeld || jump ||
            (ragdollHelper && ragdollHelper->Ragdolled()))
            navigator->Interrupt(false);
    }

    if (ctl) {
        if (weaponInvetory) {
            if (InputUtils::SwitchWeapon.IsDown())
                weaponInvetory->SwitchGun();
            // The size of the scroll does not matter: 0.1 and 3.0 both switch one weapon per
            // frame.
            const float scroll = InputUtils::GetAxis("Mouse ScrollWheel");
            if (scroll > 0.0f)
                weaponInvetory->SwitchGun();
            else if (scroll < 0.0f)
                weaponInvetory->SwitchGunBack();
        }
        if (InputUtils::Interact.IsDown() && playerMonitor)
            if (InteractiveObject* object = playerMonitor->interactiveObjectSensor().InteractiveObject())
                object->Interact();
    }

    // Runs last so that the blend targets reflect what is running after all the starts and stops
    // above.
    WalkTreeBlending(attackHeld);
}

void PlayerController::FixedUpdate() {
    // Unlike Controlled(), this leaves out the hit handler, so a hit reaction does not by itself
    // stop movement here.
    const bool ctlF =
        !(health && health->Dead()) && !(ragdollHelper && ragdollHelper->Ragdolled()) && controlled;
    float h = ctlF ? engine::TouchInput::GetAxis("HorizontalJoystick") : 0.0f;
    float v = ctlF ? engine::TouchInput::GetAxis("VerticalJoystick") : 0.0f;
    const bool runFast = ctlF && InputUtils::RunFast.IsPressed();
    if (magicShield && magicShield->IsMovementBlocked())
        h = v = 0.0f;
    if (climbController)
        climbController->Control(h, v);

    Vector3 right;
    CameraAxes(cameraForward, right);
    // World space this time, as both the glide and Move below receive it.
    move = cameraForward * v + right * h;
    if (glideController)
        glideController->Control(move);

    if (animatorHandler) {
        // These calls set targets; WalkTreeBlending advances them. With the stick at (0.5, 0.5)
        // the targets are 0.5 and 0.5, but fast running forces 0 and 1, a full forward run.
        if (!ctlF) {
            animatorHandler->StrafeX().BlendTo(0.0f);
            animatorHandler->StrafeY().BlendTo(0.0f);
        } else if (Runs(fightController)) {
            fightController->UpdateStrafe(cameraForward, h, v);
        } else {
            animatorHandler->StrafeX().BlendTo(runFast ? 0.0f : h);
            animatorHandler->StrafeY().BlendTo(runFast ? 1.0f : v);
        }
    }

    // In these modes the body gets no Move from here, not even the zero one used further down.
    switch (Mode()) {
        case CharacterMode::Car:
        case CharacterMode::Bike:
        case CharacterMode::Bicycle:
        case CharacterMode::Helicopter:
        case CharacterMode::Climb:
            return;
        default:
            break;
    }
    if (!characterControl)
        return;
    const float dt = engine::Time::fixedDeltaTime();
    // A zero Move is still sent, so the character control keeps getting its step while the player
    // cannot steer.
    if ((ragdollHelper && (ragdollHelper->Ragdolled() || ragdollHelper->StandingUp())) || !ctlF ||
        (characterRotator && characterRotator->FixingRotation())) {
        if (!NavigatorWalking())
            characterControl->Move(Vector3::zero, false, false, false, Vector3::zero, dt);
        return;
    }
    crouch = engine::Input::GetKey(engine::KeyCode::C);
    // Halves a full stick from 1.0 to 0.5. It comes after the glide call, so gliding keeps the
    // full value.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift))
        move *= 0.5f;
    if (!NavigatorWalking())
        characterControl->Move(move, runFast, crouch, jump, cameraForward, dt);
    // Clearing the latch gives one jump per press and lets Update accept the next one.
    jump = false;
}

// Lifts the capsule with the jump animation and puts it back when a delay runs out or the
// character lands, whichever comes first.
void PlayerController::JumpCapsuleAdjustment() {
    if (!animatorHandler)
        return;
    const bool airborne = animatorHandler->AirborneState().Running();
    if (airborne || animatorHandler->FrontFlipState().Running()) {
        // The centre is raised only above its resting height: with a resting 0.9, a jump height of
        // 1.3 moves it to 1.3, while 0.7 changes nothing.
        const float jumpHeight = animatorHandler->JumpHeight();
        if (capsuleCollider && jumpHeight > colPosition)
            capsuleCollider->SetCenter({0.0f, jumpHeight, 0.0f});
        // Counts the calls spent in an air state; the landing test below depends on it.
        counter1 += 1.0f;
        // Started once per run, since restarting it on each call would keep it from ever
        // finishing. The state seen at that moment picks the delay.
        if (!delayJumpTimer.Running())
            delayJumpTimer.Run(airborne ? 0.5f : 1.3f);
        // The capsule returns to rest even if the character is still in the air, so a long fall is
        // not spent with a raised one.
        if (delayJumpTimer.Running() && delayJumpTimer.Done()) {
            if (capsuleCollider)
                capsuleCollider->SetCenter({0.0f, colPosition, 0.0f});
            heightJumpBool = false;
            counter1 = 0.0f;
            delayJumpTimer.Stop();
        }
        return;
    }
    // Right after the press the animator can still report ground contact. Requiring more than
    // three air frames, so at least four, keeps that from ending the adjustment before the jump
    // has begun.
    if (animatorHandler->OnGround() && counter1 > 3.0f) {
        if (capsuleCollider)
            capsuleCollider->SetCenter({0.0f, colPosition, 0.0f});
        heightJumpBool = false;
        counter1 = 0.0f;
    }
}

void PlayerController::WalkTreeBlending(bool attackHeld) {
    if (!animatorHandler)
        return;
    const bool fighting = Runs(fightController);
    // The strafing walk is chosen for laser eyes, for a fight that asks for it, or for a running
    // gun with attack held; otherwise the target is 0.
    float walkTree = 0.0f;
    if ((laserEyesController && laserEyesController->Running()) ||
        (fighting && fightController->NeedStrafeWalk()))
        walkTree = 1.0f;
    else if (attackHeld && Runs(shotController))
        walkTree = 1.0f;
    const float idleSub = fighting ? 1.0f : 0.0f;
    // A new blend begins only when the target changes, so one in progress is not restarted each
    // frame. Exact comparison works because the targets are plain 0 or 1.
    if (animatorHandler->WalkTreeBlend().TargetValue != walkTree)
        animatorHandler->WalkTreeBlend().BlendTo(walkTree);
    if (animatorHandler->IdleSubBlend().TargetValue != idleSub)
        animatorHandler->IdleSubBlend().BlendTo(idleSub);
    const float dt = engine::Time::deltaTime();
    animatorHandler->WalkTreeBlend().Update(dt);
    animatorHandler->IdleSubBlend().Update(dt);
    // The strafe targets come from FixedUpdate, but stepping them here with the frame time keeps
    // the motion smooth between physics steps.
    animatorHandler->StrafeX().Update(dt);
    animatorHandler->StrafeY().Update(dt);
}

// Called through BeforeRun, ahead of the driver's own start, to free the character from whatever
// it was using.
void PlayerController::BeforeVehicleControllerStart() {
    Stop(fightController);
    Stop(shotController);
    // The grenade controller is reset piece by piece: the mesh is hidden, the active flag cleared
    // and the type forgotten, so no grenade stays in hand.
    if (grenadeController) {
        grenadeController->HideActiveGrenadeMesh();
        grenadeController->active = false;
        grenadeController->thrownGrenadeType = GunType::Unknown;
    }
    Stop(climbController);
    Stop(ropeController);
}

// Passes true where the vehicle button passes false, telling the drivers that the request comes
// from a finished walk.
void PlayerController::OnReachTargetHandle() {
    TryRunVehicle(true);
}

// Called with true when the body goes limp and false when that ends. A fight cut short by the fall
// is remembered and resumed afterwards.
void PlayerController::OnRaggdolled(bool ragdolled) {
    if (ragdolled) {
        StopIfRunning(flyController);
        StopIfRunning(climbController);
        StopIfRunning(glideController);
        if (Runs(fightController)) {
            fightController->Stop();
            // A dead character is not marked, so no fight is resumed for it.
            if (!(health && health->Dead()))
                ragdolledInFightMode = true;
        }
        return;
    }
    if (ragdolledInFightMode) {
        if (fightController)
            fightController->Run();
        // Cleared even if there is no fight controller, so a later recovery does not start a fight
        // that was not interrupted.
        ragdolledInFightMode = false;
    }
}

}  // namespace game
