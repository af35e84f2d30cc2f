// QuestOfferPanel: the offer dialog of a quest giver: one row per offered quest (the running one
// preselected and tinted green), the selected quest's description, and accept, abandon and close. Accepting
// while another quest runs asks first through the confirm window. Rows are made once and reused.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/panels/AbstractPanel.h"

namespace game {

class ConfirmDialog;
class Quest;
class QuestItemControl;
class QuestProvider;

class QuestOfferPanel : public AbstractPanel {
public:
    static constexpr int ReplaceQuestTextID = 6004;

    // The rows' container; its first active row is the template of the others.
    engine::Ref<engine::Transform> list;
    engine::Ref<engine::Button> buttonAccept;
    engine::Ref<engine::Button> buttonAbandon;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Text> textDescription;

    QuestOfferPanel() { items.reserve(8); }
    // A copy finds its own rows.
    QuestOfferPanel(const QuestOfferPanel& other);

    PanelType GetPanelType() const override { return PanelType::QuestOffer; }
    void Awake() override;

    // Called by the giver right after it opened the dialog.
    void UpdateData(QuestProvider* provider);

    // Button handlers.
    void OnAcceptClick();
    void OnAbandonClick();
    void OnCloseClick();

    Quest* SelectedQuest() const { return selectedQuest.get(); }
    const std::vector<engine::Ref<QuestItemControl>>& Items() const { return items; }
    ConfirmDialog* Confirm() const { return confirmDialog.get(); }

    static void Describe(engine::TypeBuilder<QuestOfferPanel>& t);

private:
    void Refresh();
    void RefreshMarks();
    void OnRowSelected(QuestItemControl* row);
    void ShowAccept(bool accept);
    void StartSelected();

    // Runtime state
    engine::Ref<Quest> selectedQuest;
    engine::Ref<QuestProvider> questProvider;
    engine::Ref<ConfirmDialog> confirmDialog;
    engine::Ref<QuestItemControl> itemTemplate;
    std::vector<engine::Ref<QuestItemControl>> items;
};

}  // namespace game
