#include "game/core/world/vypinanicoiinu.h"

#include "game/core/services/Tags.h"

namespace game {

void vypinanicoiinu::Start() {
    player = engine::GameObject::FindWithTag(Tags::Player);
    InvokeRepeating("CheckDistance", 0.0f, 2.0f);
}

void vypinanicoiinu::CheckDistance() {
    if (!child || !player)
        return;
    const float distance =
        engine::Vector3::Distance(transform()->position(), player->transform()->position());
    child->SetActive(distance <= hideDistance);
}

}  // namespace game
