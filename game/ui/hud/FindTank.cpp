#include "game/ui/hud/FindTank.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

void FindTank::Describe(engine::TypeBuilder<FindTank>& t) {
    t.Method("findTankHide", &FindTank::findTankHide);
}

// Counting every run would bring the hint back on the fourth (the count passes 2 and no longer equals
// it): once shown twice it stays hidden and the count is left alone.
void FindTank::Awake() {
    if (engine::PlayerPrefs::GetInt(CounterKey, 0) >= Showings) {
        gameObject()->SetActive(false);
        return;
    }
    Invoke("findTankHide", ShownSeconds);
}

void FindTank::findTankHide() {
    engine::PlayerPrefs::SetInt(CounterKey, engine::PlayerPrefs::GetInt(CounterKey, 0) + 1);
    gameObject()->SetActive(false);
}

}  // namespace game
