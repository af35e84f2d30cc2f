// TriggerEnterEvent: the calls wired to a trigger in data, made when a collider whose object has the tag
// enters it (once only, unless told otherwise). The coins count themselves toward the level goals with it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "game/core/services/Tags.h"

namespace engine {
class Collider;
}

namespace game {

class TriggerEnterEvent : public engine::MonoBehaviour {
public:
    std::string tagFilter = Tags::Player;
    bool once = true;
    engine::UIEvent<> onEnter;

    void OnTriggerEnter(engine::Collider* other) override;

    bool Raised() const { return raised; }

    static void Describe(engine::TypeBuilder<TriggerEnterEvent>& t);

private:
    // Runtime state
    bool raised = false;
};

}  // namespace game
