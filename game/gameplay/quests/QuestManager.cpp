/*
 * Matches the rows of the quest settings with the quests in the scene, then drives one current
 * quest from activation to its end. Awake fetches the services, loads the quests and gives each
 * provider a callback for asking for quest lists later. StartQuest activates a quest with
 * OnCurrentQuestStateChanged as its callback; a report raises QuestChanged, refreshes the quest
 * info and leads to the completion, failure or notification step. These steps share currentQuest,
 * which listeners may replace while a report is handled. Finished ids live in the player save,
 * which both the loading and the list queries consult.
 */
#include "game/gameplay/quests/QuestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Field.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/Pauser.h"
#include "game/core/panels/SharedGui.h"
#include "game/core/saves/PlayerSaveEntity.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/settings/ConfigContainer.h"
#include "game/core/settings/GameConfigScriptableObject.h"
#include "game/core/settings/SettingsManager.h"
#include "game/gameplay/quests/GameplayObjective.h"
#include "game/gameplay/quests/Quest.h"
#include "game/gameplay/quests/QuestProvider.h"
#include "game/ui/dialogs/DialogFlow.h"
#include "game/ui/dialogs/QuestCompletedPanel.h"
#include "game/ui/dialogs/QuestFailedPanel.h"
#include "game/ui/dialogs/QuestNotificationPanel.h"
#include "game/ui/hud/QuestInfoControl.h"

namespace game {

// The current quest, the loaded list, the fetched services and the listeners are left out, so a
// copy starts without them and depends on its own Awake.
QuestManager::QuestManager(const QuestManager& other)
    : engine::MonoBehaviour(other),
      questsContainer(other.questsContainer),
      questProviders(other.questProviders) {
    questList.reserve(64);
}

void QuestManager::Describe(engine::TypeBuilder<QuestManager>& t) {
    engine::Field(t, "questsContainer", &QuestManager::questsContainer);
    engine::Field(t, "questProviders", &QuestManager::questProviders);
}

void QuestManager::Awake() {
    pauser = ServiceLocator::Get<Pauser>();
    if (auto* saves = ServiceLocator::Get<SaveEntities>())
        playerSave = saves->PlayerSave();
    if (auto* shared = ServiceLocator::Get<SharedGui>(false); shared && shared->questInfo)
        questInfo = shared->questInfo->GetComponent<QuestInfoControl>();
    // Has to follow the fetch of playerSave: each quest is initialized with its finished flag, and
    // without a save that flag would be false for all of them.
    LoadQuests();
    for (const auto& provider : questProviders)
        if (provider)
            provider->Initialize(
                this, [this](QuestProvider* p, std::vector<Quest*>& list) { GetQuestList(p, list); });
}

void QuestManager::LoadQuests() {
    if (!questsContainer)
        return;
    GameTitle title = GameTitle::Unspecified;
    if (auto* config = ServiceLocator::Get<ConfigContainer>(false); config && config->gameConfig)
        title = config->gameConfig->title;
    const std::vector<Quest*> scene = questsContainer->GetComponentsInChildren<Quest>(true);
    questList.clear();
    const QuestSettings* settings = SettingsManager::QuestSettings();
    if (!settings)
        return;
    // Walking the settings instead of the scene gives questList the settings order. A scene quest
    // without a matching row, or whose row is disabled or not meant for this title, is not loaded.
    for (const QuestSettingsItem& row : settings->Quests) {
        if (row.isDisabled || !row.IsGameSupported(title))
            continue;
        auto it = std::find_if(scene.begin(), scene.end(), [&](Quest* q) { return q->questID == row.id; });
        if (it == scene.end()) {
            engine::Debug::LogWarning("Scene does not contain the Quest with ID " + row.id);
            continue;
        }
        (*it)->Initialize(&row, GetIsQuestFinished(row.id));
        questList.emplace_back(*it);
        (*it)->SetIsActive(false);
    }
}

std::vector<Quest*> QuestManager::QuestList() const {
    std::vector<Quest*> list;
    for (const auto& quest : questList)
        if (quest)
            list.push_back(quest.get());
    return list;
}

void QuestManager::StartQuest(const std::string& questId) {
    // A quest that cannot run is refused before the running one is touched.
    for (const auto& quest : questList) {
        if (quest && quest->questID == questId && quest->IsFinished()) {
            engine::Debug::LogErrorFormat("Can not start the finished quest {0}", questId);
            return;
        }
    }
    if (currentQuest)
        currentQuest->Deactivate();
    currentQuest = GetQuest(questId);
    if (!currentQuest)
        return;
    // currentQuest is already set here, so a report raised during activation finds the right
    // quest.
    currentQuest->Activate(Quest::StateCallback(this, &QuestManager::OnCurrentQuestStateChanged));
}

void QuestManager::AbandonCurrentQuest() {
    if (!currentQuest) {
        engine::Debug::LogError("Trying to Abandon Current Quest, but the Quest is not set");
        return;
    }
    // Deactivation can report back into OnCurrentQuestStateChanged, so currentQuest is cleared
    // only after it; the local reference names the quest throughout.
    engine::Ref<Quest> quest = currentQuest;
    quest->DestroyQuestObjects();
    quest->Deactivate();
    currentQuest = nullptr;
}

Quest* QuestManager::GetQuest(const std::string& questId) const {
    for (const auto& quest : questList)
        if (quest && quest->questID == questId)
            return quest.get();
    engine::Debug::LogError("Game does not define the Quest with QuestID " + questId);
    return nullptr;
}

// Two passes over the same filter. With quests A and B of the type and only A recorded as
// finished, the first pass returns B. With both recorded it finds nothing, both are made
// available, and the second pass returns A and B. The result stays empty only if no quest of the
// type is loaded.
void QuestManager::GetQuestList(QuestProvider* provider, std::vector<Quest*>& result) {
    result.clear();
    if (!provider)
        return;
    LoadQuests(provider->QuestType(), result);
    if (!result.empty())
        return;
    // Every quest of the type is finished: all of them come back.
    for (const auto& quest : questList)
        if (quest && quest->Settings() && quest->Settings()->Type == provider->QuestType())
            MakeQuestAvailable(quest.get());
    LoadQuests(provider->QuestType(), result);
}

void QuestManager::LoadQuests(QuestType type, std::vector<Quest*>& result) const {
    for (const auto& quest : questList)
        if (quest && quest->Settings() && quest->Settings()->Type == type &&
            !GetIsQuestFinished(quest->questID))
            result.push_back(quest.get());
}

// Without a player save this is false for every id.
bool QuestManager::GetIsQuestFinished(const std::string& questId) const {
    return playerSave && playerSave->finishedQuests.contains(questId);
}

void QuestManager::MarkQuestFinished(Quest* quest) {
    // Repeatable quests are never recorded, so they remain in the unfinished lists.
    if (!quest || !quest->Settings() || quest->Settings()->Type == QuestType::Repeatable || !playerSave)
        return;
    // The insertion reports true only for a new id, so marking the same quest twice saves once.
    if (playerSave->finishedQuests.insert(quest->questID).second)
        playerSave->Save(true);
}

void QuestManager::MakeQuestAvailable(Quest* quest) {
    if (!quest)
        return;
    quest->MakeQuestAvailable();
    // In memory only: the store follows with the next save of the player save.
    if (playerSave)
        playerSave->finishedQuests.erase(quest->questID);
}

// Searches the present offers, so it finds nothing for a quest that has already left them, as
// finished quests do when QuestChanged is raised.
QuestProvider* QuestManager::GetProvider(Quest* quest) const {
    for (const auto& provider : questProviders) {
        if (!provider)
            continue;
        const auto& offer = provider->Offer();
        if (std::find(offer.begin(), offer.end(), quest) != offer.end())
            return provider.get();
    }
    return nullptr;
}

void QuestManager::OnCurrentQuestStateChanged() {
    // Listeners of QuestChanged may start or abandon a quest. The local reference lets the check
    // below notice that, so a stale report does not open a dialog for a different quest.
    engine::Ref<Quest> quest = currentQuest;
    QuestChanged.Raise(quest.get());
    RefreshQuestInfo();
    if (!quest || quest != currentQuest)
        return;
    if (quest->IsFinished())
        FinishQuest();
    else if (quest->IsFailed())
        FailQuest();
    else
        ShowObjectiveNotification();
}

void QuestManager::RefreshQuestInfo() {
    if (!questInfo)
        return;
    GameplayObjective* objective = currentQuest ? currentQuest->CurrentObjective() : nullptr;
    if (objective && objective->IsActive())
        questInfo->Show(objective);
    else
        questInfo->Hide();
}

// Expects currentQuest to be set, which OnCurrentQuestStateChanged has checked. An objective
// without a long description opens no dialog.
void QuestManager::ShowObjectiveNotification() {
    GameplayObjective* objective = currentQuest->CurrentObjective();
    if (!objective || !objective->IsActive())
        return;
    const std::string text = objective->LongDescription();
    if (text.empty())
        return;
    std::string header;
    // The objective's own header wins; an id of 0 means it has none, and the name of the offering
    // provider is used. With neither, the header stays empty.
    if (objective->HeaderTextID() != 0)
        header = LocalizationManager::Instance().GetText(objective->HeaderTextID());
    else if (QuestProvider* provider = GetProvider(currentQuest.get()))
        header = provider->Name();
    // Read before the dialog opens, so that closing returns to the panel chosen for play. The
    // close callback holds its own references and does not need the manager.
    const PanelType hud = DialogFlow::HudPanel();
    engine::Ref<Pauser> resume = pauser;
    auto close = [resume, hud] { DialogFlow::Close(resume.get(), hud); };
    if (auto* panel = dynamic_cast<QuestNotificationPanel*>(
            DialogFlow::Open(pauser.get(), PanelType::QuestNotification)))
        panel->SetText(header, text, close);
}

void QuestManager::FinishQuest() {
    GameplayObjective* objective = currentQuest->CurrentObjective();
    // The quest's own deactivation reports again; the guard absorbs it.
    if (!objective || objective->CurrentState() == GameplayObjective::State::Inactive)
        return;
    engine::Ref<Quest> quest = currentQuest;
    // Recorded before the dialog opens, so the result does not depend on the player closing it.
    MarkQuestFinished(quest.get());
    const PanelType hud = DialogFlow::HudPanel();
    engine::Ref<QuestManager> self(this);
    // The quest remains current until this runs. Deactivation comes first, while currentQuest is
    // still set, and its report stops at the inactive objective; clearing the quest is the last
    // step. The manager is tested first because the dialog can outlast it.
    auto close = [self, hud] {
        if (!self)
            return;
        if (self->currentQuest)
            self->currentQuest->Deactivate();
        DialogFlow::Close(self->pauser.get(), hud);
        self->currentQuest = nullptr;
    };
    // If no completion panel is obtained, the callback runs at once; otherwise the finished quest
    // would stay current.
    if (auto* panel =
            dynamic_cast<QuestCompletedPanel*>(DialogFlow::Open(pauser.get(), PanelType::QuestCompleted)))
        panel->Show(quest.get(), close);
    else
        close();
}

void QuestManager::FailQuest() {
    GameplayObjective* objective = currentQuest->CurrentObjective();
    if (!objective || objective->CurrentState() == GameplayObjective::State::Inactive)
        return;
    // Unlike a finished quest, a failed one is cleaned, deactivated and dropped before its dialog
    // opens. The callback therefore only has to close the panel, and the local reference still
    // supplies the quest to show.
    engine::Ref<Quest> quest = currentQuest;
    quest->CleanQuestData();
    quest->Deactivate();
    const PanelType hud = DialogFlow::HudPanel();
    engine::Ref<Pauser> resume = pauser;
    currentQuest = nullptr;
    if (auto* panel = dynamic_cast<QuestFailedPanel*>(DialogFlow::Open(pauser.get(), PanelType::QuestFailed)))
        panel->Show(quest.get(), [resume, hud] { DialogFlow::Close(resume.get(), hud); });
}

}  // namespace game
