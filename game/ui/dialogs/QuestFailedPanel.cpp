/*
 * Shows the localized name of a failed quest and keeps the caller's close action until the close
 * button is clicked. Show replaces the stored action, and one click uses it up.
 */
#include "game/ui/dialogs/QuestFailedPanel.h"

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
    // The action is taken out and the field cleared before the call, so an action that calls Show
    // again keeps its new close action, and a second click finds nothing to run.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run)
        run();
}

}  // namespace

void QuestFailedPanel::Describe(engine::TypeBuilder<QuestFailedPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "textName", &QuestFailedPanel::textName);
    engine::Field(t, "buttonClose", &QuestFailedPanel::buttonClose);
}

void QuestFailedPanel::Awake() {
    AbstractPanel::Awake();
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &QuestFailedPanel::OnCloseClick);
}

void QuestFailedPanel::Show(Quest* quest, std::function<void()> closeAction) {
    ShowQuestName(textName, quest);
    close = std::move(closeAction);
}

void QuestFailedPanel::OnCloseClick() {
    RunOnce(close);
}

}  // namespace game
