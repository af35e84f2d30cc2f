// CollectableItem: a pick-up lying in the world. The collector calls Collect and the item raises its
// Collected event; an item nobody collects deactivates and destroys itself autoDestroyTime seconds of game
// time after it was first enabled (0 or less: it stays).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/services/DurationTimer.h"
#include "game/core/services/Event.h"

namespace game {

class CollectableItem : public engine::MonoBehaviour {
public:
    Event<CollectableItem*> Collected;

    float autoDestroyTime = 30.0f;
    int nameID = 0;

    int NameID() const { return nameID; }

    void OnEnable() override;
    void Update() override;

    void Collect();

    static void Describe(engine::TypeBuilder<CollectableItem>& t);

private:
    // Runtime state
    DurationTimer m_Timer{false};
};

}  // namespace game
