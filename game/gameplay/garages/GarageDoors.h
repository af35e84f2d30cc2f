// GarageDoors: a garage's sliding door. It moves between where it stands when created (closed) and its
// opened transform, at its speed; an optional animator plays the door's motion and holds the slide back
// while its "PlayingAnim" flag is set. Starting to open from shut and coming to a close raise their events.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "game/core/services/Event.h"
#include "game/gameplay/garages/GarageDoorsState.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class GarageDoors : public engine::MonoBehaviour {
public:
    Event<> OnClosed;
    Event<> OnStartOpening;

    float speed = 1.0f;
    engine::Ref<engine::Transform> openedPostionTransform;
    engine::Ref<engine::Animator> a;

    GarageDoors() = default;
    // A copy takes the editor-set fields.
    GarageDoors(const GarageDoors& other)
        : engine::MonoBehaviour(other),
          speed(other.speed),
          openedPostionTransform(other.openedPostionTransform),
          a(other.a) {}

    void Awake() override;
    void Update() override;

    // Raises OnStartOpening when shut, then opens from any state.
    void Open();
    void Close() { State = GarageDoorsState::Closing; }

    GarageDoorsState State = GarageDoorsState::Closed;

    static void Describe(engine::TypeBuilder<GarageDoors>& t);

private:
    // Slides toward the goal unless the animator holds it; true once it stands there.
    bool MoveTo(const engine::Vector3& goal, int openParameter);
    bool PlayingAnim() const;

    // Runtime state
    engine::Vector3 openedPosition;
    engine::Vector3 closedPosition;
    engine::Ref<engine::AudioSource> audio;
};

}  // namespace game
