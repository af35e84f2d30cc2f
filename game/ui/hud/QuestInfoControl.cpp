/*
 * Shows one objective at a time. Show stores it and hooks its TextChanged callback, Update polls
 * its remaining time for the countdown, and Hide unhooks the callback and clears both texts.
 * Either text may be left unset, since writes go through the null-checking SetText.
 */
#include "game/ui/hud/QuestInfoControl.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Field.h"
#include "engine/ui/Text.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

void QuestInfoControl::Awake() {
    SetText(textCountDown, "");
    SetText(textDescription, "");
}

void QuestInfoControl::SetText(engine::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

void QuestInfoControl::Show(GameplayObjective* currentObjective) {
    objective = currentObjective;
    if (objective) {
        // The callback keeps a Ref and tests it, so a text change after this control is gone does
        // nothing.
        engine::Ref<QuestInfoControl> self(this);
        objective->TextChanged = [self] {
            if (self)
                self->RefreshText();
        };
    }
    RefreshText();
    gameObject()->SetActive(true);
}

void QuestInfoControl::RefreshText() {
    SetText(textDescription, objective ? objective->ShortDecription() : std::string());
}

void QuestInfoControl::Hide() {
    // Unhooked while the objective is still known; once the reference is dropped it can't be
    // reached from here.
    if (objective)
        objective->TextChanged = nullptr;
    SetText(textCountDown, "");
    SetText(textDescription, "");
    objective = nullptr;
    gameObject()->SetActive(false);
}

void QuestInfoControl::Update() {
    if (!objective)
        return;
    const float r = objective->RemainingTime();
    if (r <= 0.0f) {
        if (textCountDown)
            textCountDown->gameObject()->SetActive(false);
        return;
    }
    if (textCountDown)
        textCountDown->gameObject()->SetActive(true);
    updateTime -= engine::Time::deltaTime();
    if (updateTime > 0.0f)
        return;
    updateTime = REFRESH_INTERVAL;
    // With 125.7 s left, m is 2 and s is floor(5.7) = 5, printed as 2:05.
    const int m = static_cast<int>(std::floor(r / 60.0f));
    const int s = static_cast<int>(std::floor(r - m * 60.0f));
    SetText(textCountDown, engine::Format("{0:0}:{1:00}", m, s));
}

void QuestInfoControl::Describe(engine::TypeBuilder<QuestInfoControl>& t) {
    engine::Field(t, "textCountDown", &QuestInfoControl::textCountDown);
    engine::Field(t, "textDescription", &QuestInfoControl::textDescription);
}

}  // namespace game
