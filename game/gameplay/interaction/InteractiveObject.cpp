/*
 * Guards one-time setup and runs an interaction, with subclass hooks doing the work.
 */
#include "game/gameplay/interaction/InteractiveObject.h"

#include "engine/data/Field.h"

namespace game {

void InteractiveObject::Describe(engine::TypeBuilder<InteractiveObject>& t) {
    engine::Field(t, "interactionDistance", &InteractiveObject::interactionDistance);
}

void InteractiveObject::Initialize() {
    if (isInitialized)
        return;
    isInitialized = true;
    OnInitialized();
}

void InteractiveObject::Interact() {
    // OnInteract may destroy this object, so it is checked before its event is touched.
    engine::Ref<InteractiveObject> self = this;
    OnInteract();
    if (self)
        Interaction.Raise();
}

}  // namespace game
