/*
 * Lets the player place rockets by crosshair and set them off together. Each Update casts one ray
 * through the crosshair, first handles the launch button, then tests the spot, updates the buttons
 * and preview, and on a press creates the rocket and spends one from the count and the save.
 * Placed rockets wait in unlaunchedRockets until they are launched, reset or destroyed. LateUpdate
 * then holds the pose while the throw animation runs.
 */
#include "game/player/throwables/StickyRocketController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/RectTransform.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/GunSaveEntity.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/CustomUnityExtensions.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"
#include "game/player/motor/PlayerAnimatorHandler.h"
#include "game/player/motor/PlayerController.h"
#include "game/player/throwables/StickyRocket.h"
#include "game/player/weapons/ShotController.h"

namespace game {

using CustomUnityExtensions::GetComponentSafe;

void StickyRocketController::Describe(engine::TypeBuilder<StickyRocketController>& t) {
    engine::Field(t, "stickyRocketPrefab", &StickyRocketController::stickyRocketPrefab);
    engine::Field(t, "previewPrefab", &StickyRocketController::previewPrefab);
}

void StickyRocketController::Awake() {
    camera = engine::Camera::main();
    crosshairGameobject = ServiceLocator::GetGameObject(Tags::CrossHair, false);
    // Without a crosshair there is nothing to aim with, so the component switches itself off
    // before the other lookups.
    if (!crosshairGameobject) {
        SetEnabled(false);
        return;
    }
    crosshairTransform = crosshairGameobject->transform();
    animatorHandler = GetComponentSafe<PlayerAnimatorHandler>(this);
    shotController = GetComponentSafe<ShotController>(this);
    playerController = GetComponentSafe<PlayerController>(this);
    sharedGui = ServiceLocator::Get<SharedGui>(false);
    if (SaveEntities* saves = ServiceLocator::Get<SaveEntities>(false); saves && saves->PlayerSave())
        save = saves->PlayerSave()->GetGunSave(GunType::StickyRocket);
    RefreshRocketCount();
    // One preview object is made and kept hidden; Update only moves it and switches it on or off.
    if (previewPrefab) {
        preview = engine::Instantiate(previewPrefab.get());
        if (preview)
            preview->SetActive(false);
    }
}

// Without a save the count is 0, which keeps Update from offering the stick button.
void StickyRocketController::RefreshRocketCount() {
    availableRocketCount = save ? save->ammo : 0;
}

// Removes the rockets still waiting. Those already launched have left the list and keep flying.
void StickyRocketController::ResetStates() {
    for (const auto& rocket : unlaunchedRockets)
        if (rocket && !rocket->Launched())
            engine::Object::Destroy(rocket->gameObject());
    unlaunchedRockets.clear();
}

// A UI crosshair gives the centre of its rectangle, another kind its position. With no transform,
// the middle of the screen is used: 1920 x 1080 gives (960, 540).
engine::Vector3 StickyRocketController::CrosshairScreenPoint() const {
    if (auto* rect =
            crosshairTransform ? crosshairTransform->GetComponent<engine::RectTransform>() : nullptr) {
        const engine::Vector2 middle = rect->worldRect().center();
        return {middle.x, middle.y, 0.0f};
    }
    return crosshairTransform ? crosshairTransform->position()
                              : engine::Vector3(static_cast<float>(engine::Screen::width()) / 2.0f,
                                                static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f);
}

// SetActive is called only when the state differs, since this runs nearly every frame.
void StickyRocketController::ShowButtons(bool stick, bool launch) {
    if (!sharedGui || !sharedGui->stickRocketButton)
        return;
    if (sharedGui->stickRocketButton->activeSelf() != stick)
        sharedGui->stickRocketButton->SetActive(stick);
    if (sharedGui->launchRocketsButton && sharedGui->launchRocketsButton->activeSelf() != launch)
        sharedGui->launchRocketsButton->SetActive(launch);
}

void StickyRocketController::Update() {
    if (animatorHandler && animatorHandler->CarMachine().Running()) {
        if (preview)
            preview->SetActive(false);
        return;
    }
    // Strong slow motion or a pause, at a time scale of 0.25 or less, freezes the aiming: button
    // presses are not read and the preview stays as it was.
    if (engine::Time::timeScale() <= 0.25f || !camera)
        return;
    engine::Vector3 screen = CrosshairScreenPoint();
    screen.z = camera->nearClipPlane();
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    const bool controlled = playerController && playerController->Controlled();

    bool launchShown = false;
    // A rocket destroys itself when its target is deactivated, so dead references are dropped
    // before the list decides whether the launch button shows.
    std::erase_if(unlaunchedRockets, [](const engine::Ref<StickyRocket>& r) { return !r; });
    if (controlled && !unlaunchedRockets.empty()) {
        launchShown = true;
        if (engine::TouchInput::GetButtonDown(LaunchButton)) {
            // Launching empties the list, so the launch button disappears on the next Update;
            // launchShown was already set for this one.
            for (const auto& rocket : unlaunchedRockets)
                if (rocket)
                    rocket->Launch();
            unlaunchedRockets.clear();
        }
    }

    engine::Vector3 point, direction;
    // The cheap tests come first, so the ray is cast only when a rocket could be placed. If it is
    // skipped, point and direction are not set, and they are read only when canStick is true.
    const bool canStick = availableRocketCount > 0 && controlled && crosshairGameobject &&
                          crosshairGameobject->activeInHierarchy() &&
                          StickyRocket::CanStickRocket(ray, MaxStickDistance, point, direction);
    ShowButtons(canStick, launchShown);
    if (!canStick) {
        if (preview)
            preview->SetActive(false);
        return;
    }
    if (preview) {
        preview->transform()->SetPositionAndRotation(point, engine::Quaternion::LookRotation(direction));
        preview->SetActive(true);
    }
    if (!engine::TouchInput::GetButtonDown(StickButton))
        return;
    StickyRocket* rocket = StickyRocket::TryStickRocket(ray, MaxStickDistance, stickyRocketPrefab.get());
    // The placing test is stricter than the preview's: a car with a kinematic body passes
    // CanStickRocket but is refused here, and then no rocket is spent.
    if (!rocket)
        return;
    unlaunchedRockets.emplace_back(rocket);
    --availableRocketCount;
    if (save) {
        // The count is written and saved at once, so the save and the controller agree after each
        // rocket. The check for more than 0 above keeps it from going negative.
        save->ammo = availableRocketCount;
        save->Save(true);
    }
    if (shotController)
        shotController->Stop();
    if (animatorHandler) {
        animatorHandler->SetGrenadeLayerWeight(1.0f);
        animatorHandler->TriggerThrowGrenade();
    }
    isStickingAnimationRunning = true;
}

void StickyRocketController::LateUpdate() {
    if (!isStickingAnimationRunning || !animatorHandler)
        return;
    // The pose ends when the throw is neither the current nor the next state, so the blend into it
    // still counts as running.
    if (!animatorHandler->GrenadeThrowState().RunningNowOrNext()) {
        isStickingAnimationRunning = false;
        return;
    }
    animatorHandler->SetGrenadeLayerWeight(1.0f);
    // Only the yaw is taken, so the body stays upright: camera angles of (20, 135, 0) give the
    // body (0, 135, 0).
    if (camera)
        transform()->SetRotation(engine::Quaternion::Euler(0, camera->transform()->eulerAngles().y, 0));
    if (shotController)
        shotController->Stop();
}

}  // namespace game
