// InteractiveObject: a thing in the world that the player uses with the Interact button (quest givers,
// ATM terminals, the hangar). Subclasses decide what an interaction does.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/Event.h"

namespace game {

class InteractiveObject : public engine::MonoBehaviour {
public:
    // Raised after every interaction, after the object's own reaction.
    Event<> Interaction;

    float interactionDistance = 3.0f;

    float InteractionDistance() const { return interactionDistance; }

    // Runs OnInitialized once; its owner calls it.
    void Initialize();
    void Interact();

    void Update() override { OnUpdate(); }
    // A destroyed object keeps no subscribers.
    void OnDestroy() override { Interaction.Clear(); }

    static void Describe(engine::TypeBuilder<InteractiveObject>& t);

protected:
    virtual void OnInitialized() {}
    virtual void OnInteract() {}
    virtual void OnUpdate() {}

private:
    // Runtime state
    bool isInitialized = false;
};

}  // namespace game
