/*
 * Fills in a quest's localized name and holds the caller's close action from Show until the close
 * button is clicked. Awake must have linked the button to OnCloseClick before a click can reach
 * that action.
 */
#include "game/ui/dialogs/QuestResultPanel.h"

#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/gameplay/quests/Quest.h"

namespace game {

void QuestResultPanel::Describe(engine::TypeBuilder<QuestResultPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "textName", &QuestResultPanel::textName);
    engine::Field(t, "buttonClose", &QuestResultPanel::buttonClose);
}

void QuestResultPanel::Awake() {
    AbstractPanel::Awake();
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &QuestResultPanel::OnCloseClick);
}

// Without a quest or its settings the name text keeps what it had, but the close action is still
// replaced.
void QuestResultPanel::Show(Quest* quest, std::function<void()> closeAction) {
    if (textName && quest && quest->Settings())
        textName->SetText(LocalizationManager::Instance().GetText(quest->Settings()->NameID));
    close = std::move(closeAction);
}

void QuestResultPanel::OnCloseClick() {
    // One close per showing: a second click on a dialog left open runs nothing.
    std::function<void()> run = std::move(close);
    // Emptied before the call, since a moved-from std::function has no specified content and run
    // may itself call Show and store a new action.
    close = nullptr;
    if (run)
        run();
}

}  // namespace game
