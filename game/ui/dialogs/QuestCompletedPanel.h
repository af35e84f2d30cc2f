// QuestCompletedPanel: the dialog shown when a quest is finished: its name and the finish reward of its
// settings; the close button runs the caller's close action.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class Quest;

class QuestCompletedPanel : public AbstractPanel {
public:
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Button> buttonClose;

    PanelType GetPanelType() const override { return PanelType::QuestCompleted; }
    void Awake() override;

    void Show(Quest* quest, std::function<void()> close);
    void OnCloseClick();

    static void Describe(engine::TypeBuilder<QuestCompletedPanel>& t);

private:
    // Runtime state
    std::function<void()> close;
};

}  // namespace game
