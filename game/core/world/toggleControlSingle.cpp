#include "game/core/world/toggleControlSingle.h"

namespace game {

void toggleControlSingle::Start() {
    ps.clear();
    for (const engine::Ref<engine::GameObject>& effect : effects)
        ps.emplace_back(effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr);
    count = 0;
    ShowName();
    SetCurrent(true);
}

void toggleControlSingle::onOff() {
    SetCurrent(toggleButton && toggleButton->isOn());
}

void toggleControlSingle::next() {
    Step(1);
}

void toggleControlSingle::prev() {
    Step(-1);
}

void toggleControlSingle::Step(int by) {
    if (effects.empty())
        return;
    SetCurrent(false);
    const int n = static_cast<int>(effects.size());
    count = ((count + by) % n + n) % n;
    ShowName();
    SetCurrent(true);
    if (toggleButton)
        toggleButton->SetIsOn(true);
}

void toggleControlSingle::ShowName() {
    if (!toggleText || count < 0 || count >= static_cast<int>(effects.size()))
        return;
    const engine::GameObject* effect = effects[static_cast<size_t>(count)].get();
    toggleText->SetText(effect ? effect->name() + " (engine::GameObject)" : "null");
}

void toggleControlSingle::SetCurrent(bool on) {
    const size_t i = static_cast<size_t>(count);
    if (count < 0 || i >= effects.size())
        return;
    if (effects[i])
        effects[i]->SetActive(on);
    if (i < ps.size() && ps[i]) {
        if (on)
            ps[i]->Play(true);
        else
            ps[i]->Stop(true);
    }
}

}  // namespace game
