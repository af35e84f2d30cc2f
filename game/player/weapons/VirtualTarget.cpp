#include "game/player/weapons/VirtualTarget.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/core/services/Layers.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/services/Tags.h"

namespace game {

namespace {

// Everything but the player.
constexpr int TargetLayers = (1 << Layers::Default) | (1 << Layers::Impact) | (1 << Layers::Enemy) |
                             (1 << Layers::Climbable) | (1 << Layers::Ground);

}  // namespace

void VirtualTarget::Describe(engine::TypeBuilder<VirtualTarget>&) {}

void VirtualTarget::Awake() {
    if (engine::GameObject* cross = ServiceLocator::GetGameObject(Tags::CrossHair))
        crossHair = cross->transform();
    if (engine::GameObject* main = ServiceLocator::GetGameObject(Tags::MainCamera))
        camera = main->GetComponent<engine::Camera>();
}

void VirtualTarget::FixedUpdate() {
    if (engine::Time::timeScale() <= 0.25f || !camera)
        return;
    engine::Vector3 screen(static_cast<float>(engine::Screen::width()) / 2.0f,
                           static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f);
    // The crosshair is a HUD element: its screen point is the middle of its rectangle.
    if (crossHair) {
        if (auto* rect = crossHair->GetComponent<engine::RectTransform>()) {
            const engine::Vector2 middle = rect->worldRect().center();
            screen = engine::Vector3(middle.x, middle.y, 0.0f);
        } else {
            screen = crossHair->position();
        }
    }
    screen.z = camera->nearClipPlane();
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    // The vehicle the player sits in (his root while seated) is looked through: a camera behind a mech or a
    // tank would otherwise aim the guns at the vehicle's own back.
    if (!player)
        if (engine::GameObject* o = ServiceLocator::GetGameObject(Tags::Player, false))
            player = o->transform();
    const engine::Transform* own = player ? player->root() : nullptr;
    const int count = engine::Physics::RaycastNonAlloc(ray, hits, 10000.0f, TargetLayers);
    const engine::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count && !nearest; ++i) {
        const engine::Collider* collider = hits[static_cast<size_t>(i)].collider();
        if (collider && (!own || collider->transform()->root() != own))
            nearest = &hits[static_cast<size_t>(i)];
    }
    if (nearest) {
        hit = *nearest;
        transform()->SetPosition(hit.point());
        hitting = true;
    } else {
        transform()->SetPosition(ray.origin + ray.direction * 1000.0f);
        hitting = false;
    }
}

}  // namespace game
