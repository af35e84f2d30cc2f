// QuestCompletedPanel: the dialog shown when a quest is finished: its name and the finish reward of its
// settings.
#pragma once

#include "game/ui/dialogs/QuestResultPanel.h"

namespace game {

class QuestCompletedPanel : public QuestResultPanel {
public:
    engine::Ref<engine::Text> textReward;

    PanelType GetPanelType() const override { return PanelType::QuestCompleted; }
    void Show(Quest* quest, std::function<void()> close) override;

    static void Describe(engine::TypeBuilder<QuestCompletedPanel>& t);
};

}  // namespace game
