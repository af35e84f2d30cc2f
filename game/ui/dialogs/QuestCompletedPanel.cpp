#include "game/ui/dialogs/QuestCompletedPanel.h"

#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/gameplay/quests/Quest.h"

namespace game {

namespace {

void ShowQuestName(engine::Text* text, Quest* quest) {
    if (text && quest && quest->Settings())
        text->SetText(LocalizationManager::Instance().GetText(quest->Settings()->NameID));
}

// Runs the stored action once.
void RunOnce(std::function<void()>& action) {
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run)
        run();
}

}  // namespace

void QuestCompletedPanel::Describe(engine::TypeBuilder<QuestCompletedPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "textName", &QuestCompletedPanel::textName);
    engine::Field(t, "textReward", &QuestCompletedPanel::textReward);
    engine::Field(t, "buttonClose", &QuestCompletedPanel::buttonClose);
}

void QuestCompletedPanel::Awake() {
    AbstractPanel::Awake();
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &QuestCompletedPanel::OnCloseClick);
}

void QuestCompletedPanel::Show(Quest* quest, std::function<void()> closeAction) {
    ShowQuestName(textName, quest);
    if (textReward && quest && quest->Settings())
        textReward->SetText(std::to_string(quest->Settings()->FinishReward.Amount));
    close = std::move(closeAction);
}

void QuestCompletedPanel::OnCloseClick() {
    RunOnce(close);
}

}  // namespace game
