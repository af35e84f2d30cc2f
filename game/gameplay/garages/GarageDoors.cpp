/*
 * Slides the door in a straight line between two world positions taken in Awake, with Update
 * advancing it according to the state. Open and Close just set that state, so a moving door turns
 * round from where it is.
 */
#include "game/gameplay/garages/GarageDoors.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"

namespace game {

void GarageDoors::Describe(engine::TypeBuilder<GarageDoors>& t) {
    engine::Field(t, "speed", &GarageDoors::speed);
    engine::Field(t, "openedPostionTransform", &GarageDoors::openedPostionTransform);
    engine::Field(t, "a", &GarageDoors::a);
}

void GarageDoors::Awake() {
    State = GarageDoorsState::Closed;
    closedPosition = transform()->position();
    // Without an opened transform both ends are the same place, and the door changes state without
    // sliding.
    openedPosition = openedPostionTransform ? openedPostionTransform->position() : closedPosition;
    if (a)
        a->SetEnabled(false);
    audio = GetComponent<engine::AudioSource>();
}

void GarageDoors::Open() {
    // Raised before the state changes, and not when a closing door is reversed, so listeners hear
    // it once per opening from shut.
    if (State == GarageDoorsState::Closed)
        OnStartOpening.Raise();
    State = GarageDoorsState::Opening;
}

bool GarageDoors::PlayingAnim() const {
    return a && a->GetBool("PlayingAnim");
}

bool GarageDoors::MoveTo(const engine::Vector3& goal, int openParameter) {
    // Arrival is noticed on the call after the last step: 1 m at speed 1 with 0.5 s frames takes
    // two calls to move and a third to return true.
    if (transform()->position() == goal)
        return true;
    if (PlayingAnim())
        return false;
    if (a) {
        if (audio && !audio->isPlaying())
            audio->Play();
        a->SetEnabled(true);
        a->SetInteger("Open", openParameter);
    }
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), goal, speed * engine::Time::deltaTime()));
    return false;
}

void GarageDoors::Update() {
    if (State == GarageDoorsState::Opening) {
        if (MoveTo(openedPosition, 1))
            State = GarageDoorsState::Opened;
    } else if (State == GarageDoorsState::Closing) {
        if (MoveTo(closedPosition, 0)) {
            State = GarageDoorsState::Closed;
            OnClosed.Raise();
        }
    }
    if (a) {
        const engine::Vector3 at = transform()->position();
        // The animator stays on while the door is between its ends or its motion is still playing.
        a->SetEnabled((at != openedPosition && at != closedPosition) || PlayingAnim());
    }
}

}  // namespace game
