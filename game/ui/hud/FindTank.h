// FindTank: the hint that points the player to the tanks, shown for 6 seconds on each of the first two
// runs. The preference "FindTank" counts the showings; from the third run on the hint hides at once and
// the count stays.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class FindTank : public engine::MonoBehaviour {
public:
    static constexpr const char* CounterKey = "FindTank";
    static constexpr int Showings = 2;
    static constexpr float ShownSeconds = 6.0f;

    void Awake() override;
    void findTankHide();

    static void Describe(engine::TypeBuilder<FindTank>& t);
};

}  // namespace game
