/*
 * Binds one row of the quest list to its quest, its text and its button. Initialize has to run
 * first, since the other methods skip parts that were not found. A click and a call of Select both
 * end in the Selected event, which hands the row to its listeners.
 */
#include "game/ui/dialogs/QuestItemControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/gameplay/quests/Quest.h"

namespace game {

void QuestItemControl::Initialize() {
    button = GetComponentInChildren<engine::Button>(true);
    image = button ? button->GetComponent<engine::Image>() : nullptr;
    text = GetComponentInChildren<engine::Text>(true);
    // Mark returns to this colour, so it has to be read while the row is not tinted.
    if (image)
        colorBackup = image->color();
    if (button) {
        // Removing first keeps a repeated Initialize from reporting one click twice.
        button->onClick.RemoveListener(this, &QuestItemControl::OnClick);
        button->onClick.AddListener(this, &QuestItemControl::OnClick);
    }
}

void QuestItemControl::SetQuest(Quest* value) {
    quest = value;
    // Null clears the quest but leaves the old name in the text.
    if (quest && quest->Settings())
        SetText(LocalizationManager::Instance().GetText(quest->Settings()->NameID));
}

void QuestItemControl::Select() {
    if (button)
        button->Select();
    Selected.Raise(this);
}

void QuestItemControl::OnClick() {
    Selected.Raise(this);
}

void QuestItemControl::Mark(bool isMark) {
    if (image)
        image->SetColor(isMark ? MarkColor : colorBackup);
}

std::string QuestItemControl::Text() const {
    return text ? text->text() : std::string();
}

void QuestItemControl::SetText(const std::string& value) {
    if (text)
        text->SetText(value);
}

}  // namespace game
