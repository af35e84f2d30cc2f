// ObjectiveDeliverTo: the player must bring something to a person: a talk-to objective whose item
// removal takes nothing.
#pragma once

#include "game/gameplay/objectives/ObjectiveTalkTo.h"

namespace game {

class ObjectiveDeliverTo : public ObjectiveTalkTo {
public:
    static void Describe(engine::TypeBuilder<ObjectiveDeliverTo>& t) { t.Base<ObjectiveTalkTo>(); }

protected:
    void RemoveItem() override {}
};

}  // namespace game
