// StickyRocketController: the player's sticky rockets. With rockets left, the crosshair on a car or a
// person within 8 m shows the aim preview and the stick button; sticking spends a rocket (saved) and plays
// the throw. The launch button fires every stuck rocket at once.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/IResetable.h"

namespace engine {
class Camera;
}

namespace game {

class GunSaveEntity;
class PlayerAnimatorHandler;
class PlayerController;
class SharedGui;
class ShotController;
class StickyRocket;

class StickyRocketController : public engine::MonoBehaviour, public IResetable {
public:
    static constexpr float MaxStickDistance = 8.0f;
    static constexpr const char* StickButton = "StickRocketButton";
    static constexpr const char* LaunchButton = "LaunchRocketsButton";

    engine::Ref<engine::GameObject> stickyRocketPrefab;
    engine::Ref<engine::GameObject> previewPrefab;

    int AvailableRocketCount() const { return availableRocketCount; }
    // The count becomes the save's (the shop calls it after a purchase).
    void RefreshRocketCount();
    void ResetStates() override;
    const std::vector<engine::Ref<StickyRocket>>& UnlaunchedRockets() const { return unlaunchedRockets; }
    engine::GameObject* Preview() const { return preview.get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<StickyRocketController>& t);

private:
    engine::Vector3 CrosshairScreenPoint() const;
    void ShowButtons(bool stick, bool launch);

    // Collaborators found at creation
    engine::Ref<engine::Transform> crosshairTransform;
    engine::Ref<engine::GameObject> crosshairGameobject;
    engine::Ref<PlayerAnimatorHandler> animatorHandler;
    engine::Ref<engine::GameObject> preview;
    engine::Ref<engine::Camera> camera;
    engine::Ref<ShotController> shotController;
    engine::Ref<PlayerController> playerController;
    GunSaveEntity* save = nullptr;
    engine::Ref<SharedGui> sharedGui;

    // Runtime state
    int availableRocketCount = 0;
    bool isStickingAnimationRunning = false;
    std::vector<engine::Ref<StickyRocket>> unlaunchedRockets;
};

}  // namespace game
