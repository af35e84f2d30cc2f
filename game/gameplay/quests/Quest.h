// Quest: one quest of the scene, an object whose descendant objects carry its objectives. The objectives
// run one after another: the quest is finished when its last objective finishes and failed as soon as
// any objective fails. The quest vehicle and NPC live in the quest's shared objective data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/services/Delegate.h"
#include "game/core/settings/QuestSettingsItem.h"
#include "game/gameplay/quests/GameplayObjective.h"

namespace game {

class ObjectiveData;

class Quest : public engine::MonoBehaviour {
public:
    using StateCallback = Delegate<>;

    // Must equal the settings row's id.
    std::string questID;

    Quest();
    // A copy takes the id and gets data of its own.
    Quest(const Quest& other);

    const std::string& QuestID() const { return questID; }
    // The settings row; none before Initialize.
    const QuestSettingsItem* Settings() const { return hasSettings ? &settings : nullptr; }
    bool IsInitialized() const { return isInitialized; }
    // True once the quest is known to be finished: from the save, or from its last objective.
    bool IsFinished();
    bool IsFailed() const;
    GameplayObjective* CurrentObjective() const { return GetObjectiveAt(objectiveIndex); }
    GameplayObjective* LastObjective() const {
        return GetObjectiveAt(static_cast<int>(objectives.size()) - 1);
    }
    GameplayObjective* GetObjectiveAt(int index) const;
    int ObjectiveIndex() const { return objectiveIndex; }
    const std::shared_ptr<ObjectiveData>& Data() const { return objectiveData; }

    // Ignored without a row, once initialized, or for a row of another id.
    void Initialize(const QuestSettingsItem* row, bool alreadyFinished);
    // Runs the quest from its first objective; nothing for an uninitialized or finished quest.
    void Activate(StateCallback stateCallback);
    void Deactivate();
    void ResetObjectives();
    void SetIsActive(bool active);
    // Destroys the quest vehicle (its driver thrown out first) and releases the quest NPC.
    void DestroyQuestObjects();
    // Releases the quest vehicle and NPC without destroying anything.
    void CleanQuestData();
    void MakeQuestAvailable() { isFinished = false; }
    void ProcessFailure() { Deactivate(); }
    void SetNextObjective() { ++objectiveIndex; }

    static void Describe(engine::TypeBuilder<Quest>& t);

private:
    // Called by the current objective on every change of its state.
    void OnObjectiveStateChanged();
    void OnSuccess();
    void CollectObjectives();

    // Runtime state
    QuestSettingsItem settings;
    bool hasSettings = false;
    std::shared_ptr<ObjectiveData> objectiveData;
    std::vector<engine::Ref<GameplayObjective>> objectives;
    bool objectivesCollected = false;
    int objectiveIndex = 0;
    StateCallback stateChanged;
    bool isInitialized = false;
    bool isFinished = false;
};

}  // namespace game
