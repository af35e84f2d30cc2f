// DebugSensor: a debugging aid that shows a counter for a while. The first one created is the instance;
// nothing in the game calls Show.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/core/services/DurationTimer.h"

namespace game {

class DebugSensor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> text;

    static DebugSensor* Instance();

    void Awake() override;
    void Update() override;

    // Counts one more and shows the count for the duration.
    void Show(float duration);

    static void Describe(engine::TypeBuilder<DebugSensor>& t);

private:
    void SetTextVisible(bool visible);

    // Runtime state
    DurationTimer timer{false};
    int counter = 0;
};

}  // namespace game
