// QuestManager: the scene service that owns the quests. It loads the quests the quest settings list
// (found below questsContainer), runs at most one at a time, shows the notification dialog of each
// objective that starts with a long text, the completion and the failure dialogs, records finished
// one-time quests in the player save and hands quest lists to the quest givers. Quests pay no money: the
// rewards of the settings are only shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/core/services/Event.h"
#include "game/core/settings/QuestType.h"

namespace game {

class Pauser;
class PlayerSaveEntity;
class Quest;
class QuestInfoControl;
class QuestProvider;

class QuestManager : public engine::MonoBehaviour {
public:
    using QuestListCallback = std::function<void(QuestProvider*, std::vector<Quest*>&)>;

    // Raised with the current quest whenever its current objective changes state.
    Event<Quest*> QuestChanged;

    engine::Ref<engine::GameObject> questsContainer;
    std::vector<engine::Ref<QuestProvider>> questProviders;

    QuestManager() { questList.reserve(64); }
    // A copy takes the editor-set fields.
    QuestManager(const QuestManager& other);

    void Awake() override;

    // Deactivates the running quest and starts the quest with the id. A quest that cannot start
    // (finished, or not loaded from its settings) leaves the running one as it is.
    void StartQuest(const std::string& questId);
    // Drops the running quest without a dialog; its quest vehicle is destroyed.
    void AbandonCurrentQuest();
    // The loaded quest with the id; none, with an error, when there is none.
    Quest* GetQuest(const std::string& questId) const;
    // The list a quest giver offers from: its type's unfinished quests, all of them again when every
    // one is finished.
    void GetQuestList(QuestProvider* provider, std::vector<Quest*>& result);
    // Appends the loaded quests of the type that are not recorded as finished, in settings order.
    void LoadQuests(QuestType type, std::vector<Quest*>& result) const;
    bool GetIsQuestFinished(const std::string& questId) const;
    void MarkQuestFinished(Quest* quest);
    void MakeQuestAvailable(Quest* quest);
    // The first giver whose offer holds the quest.
    QuestProvider* GetProvider(Quest* quest) const;

    std::vector<Quest*> QuestList() const;
    Quest* CurrentQuest() const { return currentQuest.get(); }
    const std::vector<engine::Ref<QuestProvider>>& QuestProviders() const { return questProviders; }
    void LogFormat(const std::string& text) const { (void)text; }

    static void Describe(engine::TypeBuilder<QuestManager>& t);

private:
    void LoadQuests();
    // Runs for every change of state of the current quest's current objective.
    void OnCurrentQuestStateChanged();
    void RefreshQuestInfo();
    void ShowObjectiveNotification();
    void FinishQuest();
    void FailQuest();

    // Runtime state
    engine::Ref<Quest> currentQuest;
    std::vector<engine::Ref<Quest>> questList;
    engine::Ref<Pauser> pauser;
    engine::Ref<QuestInfoControl> questInfo;
    PlayerSaveEntity* playerSave = nullptr;
};

}  // namespace game
