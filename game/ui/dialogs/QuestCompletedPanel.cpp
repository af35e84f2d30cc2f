/*
 * Adds the finish reward amount to what the base result dialog already shows and handles.
 */
#include "game/ui/dialogs/QuestCompletedPanel.h"

#include <string>

#include "engine/data/Field.h"
#include "game/gameplay/quests/Quest.h"

namespace game {

void QuestCompletedPanel::Describe(engine::TypeBuilder<QuestCompletedPanel>& t) {
    t.Base<QuestResultPanel>();
    engine::Field(t, "textReward", &QuestCompletedPanel::textReward);
}

void QuestCompletedPanel::Show(Quest* quest, std::function<void()> close) {
    QuestResultPanel::Show(quest, std::move(close));
    // Without a quest or its settings the text is left as it was, so an earlier amount stays.
    if (textReward && quest && quest->Settings())
        textReward->SetText(std::to_string(quest->Settings()->FinishReward.Amount));
}

}  // namespace game
