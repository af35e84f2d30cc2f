/*
 * Lets the player pick one of a quest giver's quests and start or abandon it. Awake finds the
 * template row and must run before UpdateData, which adds rows until the offer fits and lets
 * Refresh bind them. Selecting a row raises its event, and OnRowSelected then sets selectedQuest,
 * the description and the visible button. Starting, abandoning and closing are passed on to the
 * provider, which also holds the running quest.
 */
#include "game/ui/dialogs/QuestOfferPanel.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestProvider.h"
#include "game/ui/dialogs/ConfirmDialog.h"
#include "game/ui/dialogs/QuestItemControl.h"

namespace game {

namespace {

std::string Localized(int id) {
    return LocalizationManager::Instance().GetText(id);
}

// Switched on itself and up to the root: while the panel wakes, its children are not active in the
// hierarchy yet.
bool ActiveUpTo(const engine::Transform* t, const engine::Transform* root) {
    // The root itself is not tested, so a list that is still switched off does not rule out its
    // rows.
    for (; t && t != root; t = t->parent())
        if (!t->gameObject()->activeSelf())
            return false;
    return true;
}

}  // namespace

// The rows, the template, the confirm window and the provider are not copied; Awake and UpdateData
// set them up for the copy.
QuestOfferPanel::QuestOfferPanel(const QuestOfferPanel& other)
    : AbstractPanel(other),
      list(other.list),
      buttonAccept(other.buttonAccept),
      buttonAbandon(other.buttonAbandon),
      buttonClose(other.buttonClose),
      textDescription(other.textDescription) {
    items.reserve(8);
}

void QuestOfferPanel::Describe(engine::TypeBuilder<QuestOfferPanel>& t) {
    t.Base<AbstractPanel>();
    engine::Field(t, "list", &QuestOfferPanel::list);
    engine::Field(t, "buttonAccept", &QuestOfferPanel::buttonAccept);
    engine::Field(t, "buttonAbandon", &QuestOfferPanel::buttonAbandon);
    engine::Field(t, "buttonClose", &QuestOfferPanel::buttonClose);
    engine::Field(t, "textDescription", &QuestOfferPanel::textDescription);
}

void QuestOfferPanel::Awake() {
    AbstractPanel::Awake();
    confirmDialog = GetComponentInChildren<ConfirmDialog>(true);
    if (confirmDialog)
        confirmDialog->Close();
    ShowAccept(true);
    if (buttonAccept)
        buttonAccept->onClick.AddListener(this, &QuestOfferPanel::OnAcceptClick);
    if (buttonAbandon)
        buttonAbandon->onClick.AddListener(this, &QuestOfferPanel::OnAbandonClick);
    if (buttonClose)
        buttonClose->onClick.AddListener(this, &QuestOfferPanel::OnCloseClick);
    if (list) {
        // The search includes inactive rows, so each candidate's own switches decide: the first
        // row switched on up to the list becomes the template.
        for (QuestItemControl* row : list->GetComponentsInChildren<QuestItemControl>(true)) {
            if (ActiveUpTo(row->transform(), list.get())) {
                itemTemplate = row;
                break;
            }
        }
    }
    if (!itemTemplate)
        return;
    itemTemplate->Initialize();
    itemTemplate->Selected.Add(this, &QuestOfferPanel::OnRowSelected);
    itemTemplate->gameObject()->SetActive(false);
    // The template is also row 0, so an offer of three quests needs only two copies.
    items.emplace_back(itemTemplate.get());
}

void QuestOfferPanel::UpdateData(QuestProvider* provider) {
    questProvider = provider;
    if (!questProvider)
        return;
    const std::vector<Quest*>& offer = questProvider->Offer();
    // The number of rows only grows: after an offer of three, an offer of one keeps three rows and
    // Refresh hides two. Without a template no rows are made.
    while (itemTemplate && items.size() < offer.size()) {
        QuestItemControl* row = engine::Instantiate(itemTemplate.get(), list.get());
        if (!row)
            break;
        row->Selected.Add(this, &QuestOfferPanel::OnRowSelected);
        // A copied row comes without its button, image and text, so it has to find them before
        // Refresh uses it.
        row->Initialize();
        items.emplace_back(row);
    }
    Refresh();
}

void QuestOfferPanel::Refresh() {
    // Cleared first, so that after the selection step below a null here means no row was chosen.
    selectedQuest = nullptr;
    if (textDescription)
        textDescription->SetText("");
    const std::vector<Quest*>& offer = questProvider->Offer();
    Quest* active = questProvider->ActiveQuest();
    QuestItemControl* toSelect = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        QuestItemControl* row = items[i].get();
        if (!row)
            continue;
        // Hidden rows lose their quest too, so an old one cannot be marked as running later.
        row->SetQuest(nullptr);
        const bool shown = i < offer.size();
        row->gameObject()->SetActive(shown);
        if (!shown)
            continue;
        row->SetQuest(offer[i]);
        if (active && active == offer[i])
            toSelect = row;
    }
    // Without a running quest the first row is preselected, but only when it shows a quest: an empty
    // offer selects nothing.
    if (!toSelect && !active && !offer.empty() && !items.empty() && items[0])
        toSelect = items[0].get();
    // Select raises the row's event, and OnRowSelected has set selectedQuest and the buttons by
    // the time it returns.
    if (toSelect)
        toSelect->Select();
    else
        ShowAccept(true);
    // If another giver's quest is running, no row is preselected: ShowAccept has hidden Abandon
    // and this hides Accept, so neither button shows until a row is picked.
    if (!selectedQuest && buttonAccept)
        buttonAccept->gameObject()->SetActive(false);
    RefreshMarks();
}

void QuestOfferPanel::RefreshMarks() {
    Quest* active = questProvider ? questProvider->ActiveQuest() : nullptr;
    // The test of active matters for rows without a quest: with nothing running, null would equal
    // null and tint them.
    for (const auto& row : items)
        if (row)
            row->Mark(active && row->GetQuest() == active);
}

void QuestOfferPanel::OnRowSelected(QuestItemControl* row) {
    selectedQuest = row ? row->GetQuest() : nullptr;
    if (!selectedQuest)
        return;
    if (textDescription && selectedQuest->Settings())
        textDescription->SetText(Localized(selectedQuest->Settings()->DescriptionID));
    // The running quest can only be abandoned and any other only accepted, so exactly one of the
    // two buttons shows.
    ShowAccept(!questProvider || questProvider->ActiveQuest() != selectedQuest.get());
}

void QuestOfferPanel::ShowAccept(bool accept) {
    if (buttonAccept)
        buttonAccept->gameObject()->SetActive(accept);
    if (buttonAbandon)
        buttonAbandon->gameObject()->SetActive(!accept);
}

void QuestOfferPanel::OnAcceptClick() {
    // Nothing chosen (an empty offer, or a running quest this giver does not offer and no row picked):
    // the running quest is not given up for nothing.
    if (!questProvider || !selectedQuest)
        return;
    Quest* active = questProvider->ActiveQuest();
    if (!active) {
        StartSelected();
        return;
    }
    // Without a confirm window a running quest is not replaced.
    if (!confirmDialog)
        return;
    // A quest without settings has no localized name, so its ID is shown instead.
    const std::string runningName =
        active->Settings() ? Localized(active->Settings()->NameID) : active->questID;
    // The answer comes later, when the panel or its provider may be gone, so the callback holds a
    // reference and tests both before acting.
    engine::Ref<QuestOfferPanel> self(this);
    confirmDialog->Show(engine::Format(Localized(ReplaceQuestTextID), runningName),
                        [self](ConfirmDialog::Result result) {
                            if (!self || result != ConfirmDialog::Result::Accept || !self->questProvider)
                                return;
                            // The running quest is given up only after Accept, and before the new
                            // one starts.
                            self->questProvider->AbandonQuest();
                            self->StartSelected();
                        });
}

void QuestOfferPanel::StartSelected() {
    // Both are copied to locals because closing the selection may change or destroy this panel.
    // After that call no member is touched, and the provider is tested again.
    engine::Ref<QuestProvider> provider = questProvider;
    engine::Ref<Quest> quest = selectedQuest;
    provider->OnOfferSelectionClose();
    if (provider)
        provider->StartQuest(quest.get());
}

void QuestOfferPanel::OnAbandonClick() {
    if (!questProvider)
        return;
    questProvider->AbandonQuest();
    // The dialog stays open with the same row selected, so the abandoned quest can be accepted
    // again at once; the marks are redrawn because no quest should stay tinted.
    ShowAccept(true);
    RefreshMarks();
}

void QuestOfferPanel::OnCloseClick() {
    // The panel does not hide itself; it tells the provider that the selection is over.
    if (questProvider)
        questProvider->OnOfferSelectionClose();
}

}  // namespace game
